/*
 * Draws one slot of the road and lets the player upgrade it in place. The level itself stays in
 * RoadStatus; the cell keeps only the level its label last showed, and Redraw and Refresh compare
 * against that to avoid needless work. Awake must have bound the layout before any of the drawing
 * methods run.
 */
#include "town/view/RoadCell.h"

#include "data/RoadStatus.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "shell/ResolutionHelper.h"
#include "town/RoadModel.h"
#include "town/view/TapArea.h"
#include "town/view/VillageEntranceView.h"

namespace View {
namespace {

// The upgrade button stands this far into its slot, one button's width.
constexpr float ButtonX = 27;

} // namespace

void RoadCell::Awake()
{
    RoadRegion = &UI::Layout::Bind<UI::Widget>(*this, "RoadRegion");
    RoadImage = &UI::Layout::Bind<UI::Sprite>(*this, "RoadRegion/RoadImage");
    auto& button = UI::Layout::Bind<UI::Sprite>(*this, "UpgradeButton");
    TapArea<QMViewController::QMButton>(button).AddOnClick([this] { TouchUpgradeButton(); });
    UpgradeButton = &button.Owner();
    label = &UI::Layout::Bind<UI::Label>(*this, "UpgradeButton/Level");
}

void RoadCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // The index alone identifies a slot, so data for the same index changes nothing and the cell
    // is not laid out again.
    if (data != nullptr && Data() != nullptr && data->Index() == Data()->Index()) {
        return;
    }
    UIReuseScrollViewCell::UpdateData(std::move(data));
}

void RoadCell::UpdateData()
{
    if (Data() == nullptr) {
        return;
    }
    const int slot = Data()->Index();
    const float screen = ResolutionHelper::ScreenHeight;
    // Both heights are offsets from -screen: even slots stand at RoadHeight - 26 above it, odd
    // slots at FrontDecoWidth + 26.
    const float y = slot % 2 == 0 ? -(screen - static_cast<float>(ResolutionHelper::RoadHeight())) - 26
                                  : static_cast<float>(ResolutionHelper::FrontDecoWidth) - screen + 26;
    UpgradeButton->GetTransform().SetLocalPosition({ButtonX, y, 0});
    Redraw();
}

void RoadCell::Redraw()
{
    if (Data() == nullptr) {
        return;
    }
    const int slot = Data()->Index();
    const int level = Model::RoadStatus::Instance().getRoad(slot).Level.Value();
    // levelAsCellKnows starts at -1, so the first Redraw writes the label. Levels count from zero
    // but are shown from one: level 0 reads Lv.1.
    if (level != levelAsCellKnows) {
        label->SetText(Platform::StringFormat::Format("Lv.{0}", {level + 1}));
        levelAsCellKnows = level;
    }
    RoadImage->SetSpriteName(Model::RoadModel::Instance().getSpriteName(slot));
}

void RoadCell::Refresh()
{
    const bool upgrading = Model::RoadModel::Instance().IsUpgradeMode();
    UpgradeButton->SetActive(upgrading);
    label->Owner().SetActive(upgrading);
    // Catches a level raised elsewhere, for example by the upgrade popup, while the labels are
    // visible.
    if (upgrading && Data() != nullptr
        && Model::RoadStatus::Instance().getRoad(Data()->Index()).Level.Value() != levelAsCellKnows) {
        Redraw();
    }
}

void RoadCell::TouchUpgradeButton()
{
    if (Data() == nullptr) {
        return;
    }
    // A refused upgrade leaves the picture, the label and the entrance as they are.
    if (Model::RoadModel::Instance().tryUpgrade(Model::RoadStatus::Instance().getRoad(Data()->Index()))) {
        Redraw();
        if (VillageEntranceView* entrance = VillageEntranceView::Instance()) {
            entrance->CheckRoadChanged();
        }
    }
}

} // namespace View
