#pragma once

#include "dungeon/link/IDungeonReviewLink.h"
#include "shell/link/IShellReviewLink.h"

namespace View {

// The dungeon asks the review prompt at its floors.
class DungeonReviewLink final : public Model::IDungeonReviewLink {
public:
    void ReviewPopup() override;
};

// The settings popup opened the store page: the prompt's thanks follow on the popup's object.
class ShellReviewLink final : public Shell::IShellReviewLink {
public:
    void AddReviewFollowUp(Engine::GameObject& popup) override;
};

} // namespace View
