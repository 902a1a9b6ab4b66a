/*
 * Draws a row of the class list and turns a press into a change of class. UpdateData fills the row
 * from its data and compares it with the static CurrentEnabledType, which Press changes before it
 * asks the popup to show the new class. The popup then redraws all rows, so the choice lives in
 * that one static and not in the cells.
 */
#include "heroes/popup/SSClassHeroPopupItemCell.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"

namespace View {

void SSClassHeroPopupItemCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<SSClassHeroPopupItemCell>();
    });
}

void SSClassHeroPopupItemCell::Awake()
{
    using UI::Layout::Bind;
    Button = &Bind<QMViewController::QMButton>(*this, "Row/Button");
    Button->AddOnClick([this] { Press(); });
    // The unselected picture is the button's own object, so it has no separate node to bind.
    DisabledImage = &Button->Owner();
    EnabledImage = &Bind<UI::Sprite>(*this, "Row/EnabledImage").Owner();
    EnabledLabel = &Bind<UI::Label>(*this, "Row/EnabledLabel");
    DisabledLabel = &Bind<UI::Label>(*this, "Row/DisabledLabel");
    CommingSoon = &Bind<UI::Sprite>(*this, "Row/CommingSoon").Owner();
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
    // The chosen row's button is disabled, since pressing it would change nothing.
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
    // Cells are reused for other positions, so this branch also hides what an earlier class row
    // may have left visible.
    if (soon) {
        HeroPopupKit::SetShown(EnabledImage, false);
        HeroPopupKit::SetShown(EnabledLabel, false);
        HeroPopupKit::SetShown(DisabledLabel, false);
        Button->SetEnable(false);
        return;
    }
    const std::string name
        = Model::TextManager::Instance().Get(HeroPopupKit::Format("SSClassName{0}", {item->Index()}));
    HeroPopupKit::SetText(EnabledLabel, name);
    HeroPopupKit::SetText(DisabledLabel, name);
    drawSelected(item->Type() == SClassHeroUpgradePopup::CurrentEnabledType);
}

void SSClassHeroPopupItemCell::Press()
{
    const SSClassHeroPopupItemCellData* item = data();
    // The last position would give type 23 + 8 = 31, one past the last class, so it must not get
    // through to Show.
    if (item == nullptr || item->Index() == SSClassHeroPopupItemCellData::ComingSoon
        || item->Type() == SClassHeroUpgradePopup::CurrentEnabledType) {
        return;
    }
    drawSelected(true);
    // This must come before Show, whose redraw compares each row with it; otherwise the old row
    // would be drawn as chosen again.
    SClassHeroUpgradePopup::CurrentEnabledType = item->Type();
    if (SClassHeroUpgradePopup* popup = SClassHeroUpgradePopup::Instance()) {
        popup->Show(item->Type());
    }
}

} // namespace View
