/*
 * Lets the shell block or release the dungeon field's time.
 */
#pragma once

#include "shell/link/IShellDungeonLink.h"

namespace Model {

class ShellDungeonLink final : public Shell::IShellDungeonLink {
public:
    void BlockFieldTime(bool blocked) override;
};

} // namespace Model
