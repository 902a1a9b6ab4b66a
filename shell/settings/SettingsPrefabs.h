#pragma once

namespace View::SettingsPrefabs {

// Registers the templates of the settings popup and the language popup, where not registered yet.
void Register();

} // namespace View::SettingsPrefabs
