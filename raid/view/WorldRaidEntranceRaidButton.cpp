/*
 * Draws one raid's button on the entrance and handles its presses. SetType gives it a raid and
 * UpdateState picks one of three looks from the raid model, each look setting the shared objects
 * in full so that nothing of the last one stays. A press on the button selects the raid on the
 * entrance, while a press on the reward button asks the model for the reward and ends in the claim
 * popup or a status refresh.
 */
#include "raid/view/WorldRaidEntranceRaidButton.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/WorldRaidEntrace.h"
#include "raid/view/WorldRaidRewardGetPopup.h"

namespace View {

void WorldRaidEntranceRaidButton::RegisterTemplate()
{
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaidEntranceRaidButton>(); });
}

void WorldRaidEntranceRaidButton::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    m_select = &Bind<QMViewController::QMButton>(*this, "Select");
    m_select->AddOnClick([this] { Button(); });
    Enabled = &BindObject(*this, "Enabled");
    m_name = &Bind<UI::Label>(*this, "Enabled/NameLabel");
    NameLabel = &m_name->Owner();
    Disabled = &BindObject(*this, "Disabled");
    Calculating = &BindObject(*this, "Disabled/Calculating");
    WillOpenNext = &BindObject(*this, "Disabled/WillOpenNext");
    auto& reward = Bind<QMViewController::QMButton>(*this, "RewardButton");
    reward.AddOnClick([this] { Reward(); });
    RewardButton = &reward.Owner();
}

void WorldRaidEntranceRaidButton::SetType(Model::WorldRaid::Type type)
{
    // Only the sprite and name change here; the look stays as it was until UpdateState runs for
    // the new raid.
    m_type = type;
    const int kind = static_cast<int>(type);
    m_select->Owner().GetComponent<UI::Sprite>()->SetSpriteName(Model::WorldRaid::BtnSpriteName(kind));
    m_name->SetText(Model::WorldRaid::DragonName(kind));
}

void WorldRaidEntranceRaidButton::UpdateState()
{
    Model::WorldRaid* status = Model::WorldRaidModel::Instance()->GetWorldRaid();
    if (!Model::WorldRaidModel::Instance()->UpToDate() || status == nullptr) {
        Closed(false);
        // Has to follow Closed, which may have just switched this notice on from the current raid;
        // with stale or absent status the next raid is not announced.
        WillOpenNext->SetActive(false);
        return;
    }
    const Model::WorldRaid::Raid& raid = status->GetRaid(m_type);
    // The reward is tested before the time, so a raid that still has seconds left but holds a
    // reward shows the reward button.
    if (raid.HasReward()) {
        Rewarding();
    } else if (raid.RemainSec() > 0) {
        Opened();
    } else {
        Closed(raid.IsCalculating());
    }
}

void WorldRaidEntranceRaidButton::Opened()
{
    Enabled->SetActive(true);
    Disabled->SetActive(false);
    RewardButton->SetActive(false);
    NameLabel->SetActive(true);
}

void WorldRaidEntranceRaidButton::Rewarding()
{
    Enabled->SetActive(true);
    Disabled->SetActive(false);
    RewardButton->SetActive(true);
    NameLabel->SetActive(false);
}

void WorldRaidEntranceRaidButton::Closed(bool calculating)
{
    Enabled->SetActive(false);
    Disabled->SetActive(true);
    RewardButton->SetActive(false);
    Calculating->SetActive(calculating);
    const Model::WorldRaid::Raid* current = Model::WorldRaidModel::GetCurrentRaid();
    // The raid after the last is the first: with N raids, a current index of N - 1 gives N % N =
    // 0, so the button of type 0 carries the notice. Without a current raid no button does.
    const bool next = current != nullptr
        && (static_cast<int>(current->GetType()) + 1) % Model::WorldRaid::NUMBER_OF_RAID == static_cast<int>(m_type);
    WillOpenNext->SetActive(next);
}

void WorldRaidEntranceRaidButton::Button()
{
    if (WorldRaidEntrace* entrance = WorldRaidEntrace::Instance()) {
        entrance->SelectRaid(m_type);
    }
}

void WorldRaidEntranceRaidButton::Reward()
{
    // Further presses are dropped until the reply or ClearRewardRequest lowers the flag, so one
    // button has one claim under way.
    if (m_bRewardReq) {
        return;
    }
    m_bRewardReq = true;
    // The button may be destroyed before the reply arrives. The weak reference then yields null,
    // and the copied type still lets the popup open for the right raid.
    Engine::WeakRef<WorldRaidEntranceRaidButton> self(this);
    const Model::WorldRaid::Type type = m_type;
    Model::WorldRaidModel::Instance()->GetReward(
        type, [self, type](const QMModel::JsonMap* reward, const QMModel::JsonMap* record) {
            if (WorldRaidEntranceRaidButton* button = self.Get()) {
                button->m_bRewardReq = false;
            }
            // Both maps are needed for the claim; if either is missing, the status is fetched anew
            // and the look is redrawn only when that succeeds and the button still exists.
            if (reward != nullptr && record != nullptr) {
                WorldRaidRewardGetPopup::Show(*reward, *record, type);
                return;
            }
            Model::WorldRaidModel::Instance()->GetAllStatus(
                [self](bool ok) {
                    if (WorldRaidEntranceRaidButton* button = self.Get(); ok && button != nullptr) {
                        button->UpdateState();
                    }
                },
                true);
        });
}

} // namespace View
