#pragma once

#include <vector>

#include "framework/model/ModelBase.h"
#include "services/tutorial/TutorialMessage.h"
#include "services/tutorial/TutorialState.h"

namespace Model {

// The captain's messages of each tutorial step and of the two short tutorials, in the current language. It has
// no table and nothing to set up for a new game.
class TutorialModel final : public QMModel::ModelBase<TutorialModel> {
public:
    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // Empty for a step that says nothing.
    std::vector<TutorialMessage> GetMessage(TutorialState state) const;
    std::vector<TutorialMessage> GetMessage(AdditionalTutorialState state) const;
};

} // namespace Model
