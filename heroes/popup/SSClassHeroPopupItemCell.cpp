#include "heroes/popup/SSClassHeroPopupItemCell.h"

#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {

void SSClassHeroPopupItemCell::Build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    auto& area = root.AddComponent<UI::Widget>();
    area.SetDimensions(240, 66);
    area.SetPivot({0.5f, 1.0f});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    auto& cell = root.AddComponent<SSClassHeroPopupItemCell>();
    Engine::GameObject& row = PopupPrefabs::Child(root, "Row");
    row.GetTransform().SetLocalPosition({0, -33, 0});
    cell.Button = &AddButton(row, "Button", "ui_ss_tab_disabled", 0, 0, 240, 62, [&cell] { cell.Press(); });
    HeroPopupKit::SetShown(&CaptionOf(*cell.Button).Owner(), false);
    cell.DisabledImage = &cell.Button->Owner();
    cell.EnabledImage = &AddSprite(row, "EnabledImage", "ui_ss_tab_enabled", 0, 0, 240, 62, 5).Owner();
    cell.EnabledLabel = &AddText(row, "EnabledLabel", 24, Ink, 0, 0, 220);
    cell.DisabledLabel = &AddText(row, "DisabledLabel", 24, Muted, 0, 0, 220);
    cell.CommingSoon = &AddSprite(row, "CommingSoon", "ui_coming_soon", -70, 0, 80, 36, 6).Owner();
    AddKeyText(*cell.CommingSoon, "ComingSoonLabel", "SSClassComingSoon", 22, Caption, 120, 0, 150);
}

const SSClassHeroPopupItemCellData* SSClassHeroPopupItemCell::data() const
{
    return dynamic_cast<const SSClassHeroPopupItemCellData*>(Data());
}

void SSClassHeroPopupItemCell::drawSelected(bool selected)
{
    HeroPopupKit::SetShown(EnabledImage, selected);
    HeroPopupKit::SetShown(EnabledLabel, selected);
    HeroPopupKit::SetShown(DisabledLabel, !selected);
    Button->SetEnable(!selected);
}

void SSClassHeroPopupItemCell::UpdateData()
{
    const SSClassHeroPopupItemCellData* item = data();
    if (item == nullptr) {
        return;
    }
    const bool soon = item->Index() == SSClassHeroPopupItemCellData::ComingSoon;
    HeroPopupKit::SetShown(CommingSoon, soon);
    if (soon) {
        HeroPopupKit::SetShown(EnabledImage, false);
        HeroPopupKit::SetShown(EnabledLabel, false);
        HeroPopupKit::SetShown(DisabledLabel, false);
        Button->SetEnable(false);
        return;
    }
    const std::string name = Model::TextManager::Instance().Get(HeroPopupKit::Format("SSClassName{0}", {item->Index()}));
    HeroPopupKit::SetText(EnabledLabel, name);
    HeroPopupKit::SetText(DisabledLabel, name);
    drawSelected(item->Type() == SClassHeroUpgradePopup::CurrentEnabledType);
}

void SSClassHeroPopupItemCell::Press()
{
    const SSClassHeroPopupItemCellData* item = data();
    if (item == nullptr || item->Index() == SSClassHeroPopupItemCellData::ComingSoon
        || item->Type() == SClassHeroUpgradePopup::CurrentEnabledType) {
        return;
    }
    drawSelected(true);
    SClassHeroUpgradePopup::CurrentEnabledType = item->Type();
    if (SClassHeroUpgradePopup* popup = SClassHeroUpgradePopup::Instance()) {
        popup->Show(item->Type());
    }
}

} // namespace View
