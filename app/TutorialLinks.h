#pragma once

#include "services/tutorial/link/TutorialLinks.h"

namespace App {

// The tutorial's implementations of the links the records and the town own. The rune screen's short tutorial
// (View::RuneTutorialLink) is not installed yet: its messages would stop the scripted runs of every control at
// the rune screen, which do not tap through them.
class TutorialLinks {
public:
    TutorialLinks() = default;
    TutorialLinks(const TutorialLinks&) = delete;
    TutorialLinks& operator=(const TutorialLinks&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    View::TutorialStartLink m_records;
    View::TownLockLink m_town;

    Use<Model::ITutorialRecordsLink, Model::NullTutorialRecordsLink> m_recordsUse{
        Model::TutorialRecordsLink, m_records};
    Use<Model::ITownTutorialLink, Model::NullTownTutorialLink> m_townUse{Model::TownTutorialLink, m_town};
};

} // namespace App
