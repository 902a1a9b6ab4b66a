#pragma once

namespace View::DungeonTemplates {

// Registers the battle field's templates built from layout files (its popups, bars and floating pieces), where
// not registered yet.
void Register();

} // namespace View::DungeonTemplates
