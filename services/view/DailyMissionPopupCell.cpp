/*
 * Shows one daily mission as a row and lets its reward be taken. The reuse grid or Show hands over
 * a data object; UpdateData keeps it and paints the whole row, while updateState repaints only the
 * progress and the reward's state. FixedUpdate repeats that smaller repaint for missions that can
 * advance while the list is open.
 */
#include "services/view/DailyMissionPopupCell.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "services/view/DailyMissionPopup.h"
#include "services/view/DailyMissionPopupCellData.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

using Model::DailyMissionRewardType;
using Model::DailyMissionType;

// The total mission uses the key DailyMission0 and another kind its enum value plus one, so value
// 0 gives DailyMission1. Reordering the enum would therefore move the titles.
std::string titleKey(DailyMissionType type)
{
    const int kind = type == DailyMissionType::TotalMission ? 0 : static_cast<int>(type) + 1;
    return "DailyMission" + std::to_string(kind);
}

std::string amountText(const Model::DailyMission& mission)
{
    const DailyMissionRewardType type = mission.RewardType();
    // These two rewards are lengths of time, shown as the amount divided by 60: 1800 reads as 30
    // in the duration text.
    if (type == DailyMissionRewardType::TouchGold || type == DailyMissionRewardType::AutoTouch) {
        return Model::TextManager::Instance().Get("ShopDuration", mission.RewardAmount() / 60);
    }
    return std::to_string(mission.RewardAmount());
}

// The kinds whose progress moves while the list shows without the list being refilled.
bool movesWhileShown(DailyMissionType type)
{
    return type == DailyMissionType::MonsterKill || type == DailyMissionType::PlayTime
        || type == DailyMissionType::BossKill || type == DailyMissionType::TotalMission;
}

} // namespace

void DailyMissionPopupCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<DailyMissionPopupCell>();
    });
}

void DailyMissionPopupCell::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    BG = &Bind<UI::Sprite>(*this, "Row/BG");
    Title = &Bind<UI::Label>(*this, "Row/Title");
    Progress = &Bind<UI::Label>(*this, "Row/Progress");
    Amount = &Bind<UI::Label>(*this, "Row/Amount");
    // The order must match the values of DailyMissionRewardType: UpdateData shows the icon whose
    // index equals the reward's value and hides the rest.
    m_rewardIcons = {&BindObject(*this, "Row/Gem"), &BindObject(*this, "Row/TouchGold"), &BindObject(*this, "Row/Soul"),
        &BindObject(*this, "Row/AutoTouch")};
    Taken = &BindObject(*this, "Row/Taken");
    CanNotTake = &BindObject(*this, "Row/CanNotTake");
    auto& take = Bind<QMViewController::QMButton>(*this, "Row/CanTake");
    CanTake = &take.Owner();
    take.AddOnClick([this] { TakeReward(); });
}

void DailyMissionPopupCell::Show(const Model::DailyMission& mission)
{
    // Wrapping the mission in row data lets the total mission take the same path as the rows of
    // the list.
    UpdateData(std::make_shared<Model::DailyMissionPopupCellData>(mission));
}

const Model::DailyMission* DailyMissionPopupCell::Mission() const
{
    return m_data ? &m_data->Mission : nullptr;
}

QMViewController::IReuseCellData* DailyMissionPopupCell::Data() const
{
    return m_data.get();
}

void DailyMissionPopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Null or data of another type leaves m_data null. The row then keeps its last look, and
    // FixedUpdate and TakeReward do nothing.
    m_data = std::dynamic_pointer_cast<Model::DailyMissionPopupCellData>(data);
    UpdateData();
}

void DailyMissionPopupCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    const Model::DailyMission& mission = m_data->Mission;
    const int reward = static_cast<int>(mission.RewardType());
    for (std::size_t kind = 0; kind < m_rewardIcons.size(); ++kind) {
        m_rewardIcons[kind]->SetActive(static_cast<int>(kind) == reward);
    }
    Model::TextManager& texts = Model::TextManager::Instance();
    Title->SetText(texts.Get(titleKey(mission.Type()), mission.Condition()));
    BG->SetSpriteName(mission.Type() == DailyMissionType::TotalMission ? "ui_gotcha_6" : "ui_upgradr_5");
    Amount->SetText(amountText(mission));
    updateState();
}

void DailyMissionPopupCell::updateState()
{
    const Model::DailyMission& mission = m_data->Mission;
    Progress->SetText(Model::TextManager::Instance().Get("MissionProgress", {mission.Progress(), mission.Condition()}));
    const bool taken = mission.RewardTaken();
    const bool cleared = mission.IsCleared();
    // Exactly one of the three shows, and taken wins over cleared.
    Taken->SetActive(taken);
    CanTake->SetActive(!taken && cleared);
    CanNotTake->SetActive(!taken && !cleared);
}

void DailyMissionPopupCell::FixedUpdate()
{
    // Once the reward is taken the repaint stops. Kinds that movesWhileShown leaves out keep the
    // progress painted at their last UpdateData.
    if (m_data && movesWhileShown(m_data->Mission.Type()) && !m_data->Mission.RewardTaken()) {
        updateState();
    }
}

void DailyMissionPopupCell::TakeReward()
{
    // The mission itself decides whether the reward is given; on a refusal the row stays as it is
    // and no confirmation opens.
    if (!m_data || !m_data->Mission.TakeReward()) {
        return;
    }
    UpdateData();
    if (DailyMissionPopup* popup = DailyMissionPopup::Instance()) {
        // When this row is the total mission's cell, the call replaces its own m_data, so no
        // reference to the old mission may be used after it.
        popup->RefreshTotal();
    }
    Engine::GameObject* object
        = PopupManager::instance().CreatePopup(PopupEnums::PopupType::ConfirmPopup, PopupEnums::PopupAddType::Overlap);
    if (auto* confirm = object != nullptr ? object->GetComponent<ConfirmPopup>() : nullptr) {
        confirm->SetMessage(Model::TextManager::Instance().Get("PackageRewardGet"));
    }
}

} // namespace View
