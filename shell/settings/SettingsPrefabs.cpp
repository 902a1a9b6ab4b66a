/*
 * Ties the template paths of the settings and language popups to factories that add the matching
 * component to the root object they are handed; the popup's type supplies the path through
 * PopupPath.
 */
#include "shell/settings/SettingsPrefabs.h"

#include "data/view/layout/LayoutBuilder.h"
#include "shell/popup/PopupEnums.h"
#include "shell/settings/LanguageChangePopup.h"
#include "shell/settings/PreferencePopup.h"

namespace View::SettingsPrefabs {

void Register()
{
    using PopupEnums::PopupPath;
    using PopupEnums::PopupType;
    Layout::Register(
        PopupPath(PopupType::PreferencePopup), [](Engine::GameObject& root) { root.AddComponent<PreferencePopup>(); });
    Layout::Register(PopupPath(PopupType::LanguageChangePopup),
        [](Engine::GameObject& root) { root.AddComponent<LanguageChangePopup>(); });
}

} // namespace View::SettingsPrefabs
