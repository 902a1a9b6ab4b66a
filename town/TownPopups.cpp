#include "town/TownPopups.h"

#include "shell/popup/PopupEnums.h"
#include "shell/view/WidgetKit.h"
#include "town/BuildingTouchPopup.h"
#include "town/MacroBlockPopup.h"
#include "town/panel/EditPopup.h"

namespace View {

void RegisterTownPopups()
{
    MacroBlockPopup::Register();
    WidgetKit::RegisterOnce(
        PopupEnums::PopupPath(PopupEnums::PopupType::BuildingTouchPopup), &BuildingTouchPopup::Build);
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::EditPopup), &EditPopup::Build);
}

} // namespace View
