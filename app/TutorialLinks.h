#pragma once

#include "services/tutorial/link/TutorialLinks.h"

namespace App {

// The tutorial's implementations of the links the records, the hero popups and the town own.
class TutorialLinks {
public:
    TutorialLinks() = default;
    TutorialLinks(const TutorialLinks&) = delete;
    TutorialLinks& operator=(const TutorialLinks&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    View::TutorialStartLink m_records;
    View::RuneTutorialLink m_heroes;
    View::TownLockLink m_town;

    Use<Model::ITutorialRecordsLink, Model::NullTutorialRecordsLink> m_recordsUse{
        Model::TutorialRecordsLink, m_records};
    Use<View::IHeroTutorialLink, View::NullHeroTutorialLink> m_heroesUse{View::HeroTutorialLink, m_heroes};
    Use<Model::ITownTutorialLink, Model::NullTownTutorialLink> m_townUse{Model::TownTutorialLink, m_town};
};

} // namespace App
