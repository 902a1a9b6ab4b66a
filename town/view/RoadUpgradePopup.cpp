/*
 * Offers the next upgrade of the road and carries it out. Redraw picks the target slot with
 * FindTarget and keeps it in m_minLevelRoadIndex, which btnUpgrade then uses, so the price and
 * pictures on show belong to the slot that will be raised. After each success Redraw runs again
 * and moves on to the next lowest slot, which raises the road evenly.
 */
#include "town/view/RoadUpgradePopup.h"

#include "data/RoadStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "town/RoadModel.h"
#include "town/view/RoadViewController.h"
#include "town/view/VillageEntranceView.h"

namespace View {
void RoadUpgradePopup::RegisterPrefab()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::RoadUpgradePopup),
        [](Engine::GameObject& root) { root.AddComponent<RoadUpgradePopup>(); });
}

void RoadUpgradePopup::InitializePopup()
{
    StandardSetup();
    leftImage = &UI::Layout::Bind<UI::Sprite>(*this, "Body/LeftImage");
    rightImage = &UI::Layout::Bind<UI::Sprite>(*this, "Body/RightImage");
    leftLevel = &UI::Layout::Bind<UI::Label>(*this, "Body/LeftLevel");
    rightLevel = &UI::Layout::Bind<UI::Label>(*this, "Body/RightLevel");
    leftScore = &UI::Layout::Bind<UI::Label>(*this, "Body/LeftScore");
    rightScore = &UI::Layout::Bind<UI::Label>(*this, "Body/RightScore");
    Price = &UI::Layout::Bind<UI::Label>(*this, "Body/UpgradeButton/Caption");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/UpgradeButton").AddOnClick([this] { btnUpgrade(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

int RoadUpgradePopup::FindTarget()
{
    Model::RoadStatus& roads = Model::RoadStatus::Instance();
    int target = -1;
    int lowest = 0;
    for (int i = 0; i < roads.Count(); ++i) {
        const int level = roads.getRoad(i).Level.Value();
        // The strict comparison keeps the first of equal slots: levels 2, 1, 1 give index 1.
        if (target == -1 || level < lowest) {
            target = i;
            lowest = level;
        }
    }
    // The top level is RoadLevels() - 1, so once the lowest slot has reached it, the others have
    // too. A road without slots also ends here.
    if (target == -1 || lowest >= Model::RoadModel::Instance().RoadLevels() - 1) {
        return -1;
    }
    return target;
}

void RoadUpgradePopup::Redraw()
{
    Model::RoadModel& model = Model::RoadModel::Instance();
    Model::TextManager& texts = Model::TextManager::Instance();
    m_minLevelRoadIndex = FindTarget();
    // With nothing left to upgrade, the popup still shows the last step: of 5 levels, left is 3
    // and the labels read Lv.4 and Lv.5.
    int left = model.RoadLevels() - 2;
    if (m_minLevelRoadIndex >= 0) {
        const Model::Road& road = Model::RoadStatus::Instance().getRoad(m_minLevelRoadIndex);
        left = road.Level.Value();
        Price->SetText(Platform::StringFormat::Format("{0:#,###}", {model.UpgradePrice(road)}));
    } else {
        Price->SetText("-");
    }
    // left + 1 is a valid level because FindTarget returns only slots below the top.
    const Model::RoadData& now = model.getData(left);
    const Model::RoadData& next = model.getData(left + 1);
    leftImage->SetSpriteName(now.Skin);
    // Must follow the change of sprite, since the size is taken from the picture now set.
    leftImage->MakePixelPerfect();
    rightImage->SetSpriteName(next.Skin);
    rightImage->MakePixelPerfect();
    leftLevel->SetText(Platform::StringFormat::Format("Lv.{0}", {left + 1}));
    rightLevel->SetText(Platform::StringFormat::Format("Lv.{0}", {left + 2}));
    leftScore->SetText(texts.Get(DecoScoreKey, now.DecorationScore.Value()));
    rightScore->SetText(texts.Get(DecoScoreKey, next.DecorationScore.Value()));
}

void RoadUpgradePopup::btnUpgrade()
{
    // The button stays in place when the price reads "-", and a press then does nothing.
    if (m_minLevelRoadIndex < 0) {
        return;
    }
    const int upgraded = m_minLevelRoadIndex;
    if (!Model::RoadModel::Instance().tryUpgrade(Model::RoadStatus::Instance().getRoad(upgraded))) {
        return;
    }
    if (VillageEntranceView* entrance = VillageEntranceView::Instance()) {
        entrance->CheckRoadChanged();
    }
    // The road's own cell is redrawn by index, as the popup changes the model without touching the
    // cell.
    if (RoadViewController* roads = RoadViewController::Instance()) {
        roads->UpgradedRoadCell(upgraded);
    }
    Redraw();
}

} // namespace View
