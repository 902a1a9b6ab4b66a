#include "town/TownPopups.h"

#include "engine/Resources.h"
#include "shell/popup/PopupEnums.h"
#include "town/BuildingTouchPopup.h"
#include "town/MacroBlockPopup.h"
#include "town/panel/EditPopup.h"

namespace View {

void RegisterTownPopups()
{
    const auto registerOnce = [](PopupEnums::PopupType type, Engine::Prefab::Factory factory) {
        const std::string path = PopupEnums::PopupPath(type);
        if (Engine::Resources::LoadPrefab(path) == nullptr) {
            Engine::Resources::RegisterPrefab(path, std::move(factory));
        }
    };
    registerOnce(PopupEnums::PopupType::MacroBlockPopup, &MacroBlockPopup::Build);
    registerOnce(PopupEnums::PopupType::BuildingTouchPopup, &BuildingTouchPopup::Build);
    registerOnce(PopupEnums::PopupType::EditPopup, &EditPopup::Build);
}

} // namespace View
