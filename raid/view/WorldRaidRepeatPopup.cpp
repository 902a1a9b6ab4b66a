/*
 * Offers the three raid run sizes, shows what they cost and pay, and carries a tap through to the
 * fight. InitializePopup binds the widgets, StartPopup resets the state and fills the rows, and a
 * tap goes to Challenge. There the entry tests run in order, then the black fade starts with the
 * token request as its callback, and the reply either opens the battle or lifts the black again.
 * The request can outlast the popup, so its callbacks hold a weak reference.
 */
#include "raid/view/WorldRaidRepeatPopup.h"

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/NTPClient.h"
#include "framework/model/Util.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "raid/WorldRaidModel.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/view/WorldRaid.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"

namespace View {
namespace {

using Model::WorldRaidRepeatModel;
// Row order shared by the index loops below: entry i belongs to rows[i] in InitializePopup and to
// slot i of the widget arrays, so these lists must keep the same order.
constexpr WorldRaidRepeatModel::Type Kinds[]
    = {WorldRaidRepeatModel::Type::X1, WorldRaidRepeatModel::Type::X2, WorldRaidRepeatModel::Type::X10};

std::int64_t tickets()
{
    return Model::CommonStatus::Instance().WorldRaidTicket.Value();
}

// Rates are in hundredths: 150 divided by 100.0 prints as x1.5. The divisor is a double, so the
// fraction survives, and F1 rounds to one decimal.
std::string rateLine(const char* key, std::int32_t rate)
{
    return Platform::StringFormat::Format(
        "[000000]{0}[-] [FF0000]x{1:F1}[-]", {Model::TextManager::Instance().Get(key), rate / 100.0});
}

void fadeBack()
{
    if (ScreenChanger* changer = ScreenChanger::Instance()) {
        changer->StartBlackTween(false, {});
    }
}

} // namespace

void WorldRaidRepeatPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::WorldRaidRepeatPopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidRepeatPopup>(); });
}

void WorldRaidRepeatPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    const char* rows[] = {"X1", "X2", "X10"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string row = std::string("Body/") + rows[i];
        Scores[i] = &Bind<UI::Label>(*this, row + "/Score");
        Rewards[i] = &Bind<UI::Label>(*this, row + "/Reward");
        ChallengeButtons[i] = &Bind<QMViewController::QMButton>(*this, row + "/ChallengeButton");
        Prices[i] = &Bind<UI::Label>(*this, row + "/ChallengeButton/Price");
        ChallengeButtons[i]->AddOnClick([this, kind = Kinds[i]] { Challenge(kind); });
    }
    Bind<QMViewController::QMButton>(*this, "Body/Checkbox").AddOnClick([this] { CheckBoxTouch(); });
    CheckboxEnabled = &UI::Layout::BindObject(*this, "Body/Checkbox/CheckboxEnabled");
    CheckboxDisabled = &UI::Layout::BindObject(*this, "Body/Checkbox/CheckboxDisabled");
}

void WorldRaidRepeatPopup::StartPopup()
{
    m_bIsRequesting = false;
    m_tryTime = 0;
    SetRepeatCheckbox();
    SetChallengeButtonEnable(true);
    for (std::size_t i = 0; i < 3; ++i) {
        Prices[i]->SetText(Platform::StringFormat::Format("-{0}", {WorldRaidRepeatModel::GetNeedTicket(Kinds[i])}));
        Scores[i]->SetText(rateLine("WorldRaidScore", WorldRaidRepeatModel::ScoreRate(Kinds[i])));
        Rewards[i]->SetText(rateLine("WorldRaidReward", WorldRaidRepeatModel::RewardRate(Kinds[i])));
    }
}

void WorldRaidRepeatPopup::SetRepeatCheckbox()
{
    CheckboxEnabled->SetActive(m_bWillRepeating);
    CheckboxDisabled->SetActive(!m_bWillRepeating);
}

void WorldRaidRepeatPopup::SetChallengeButtonEnable(bool enabled)
{
    for (std::size_t i = 0; i < 3; ++i) {
        // Passing true does not force a button on: a run the tickets can't pay for stays disabled.
        ChallengeButtons[i]->SetEnable(enabled && tickets() >= WorldRaidRepeatModel::GetNeedTicket(Kinds[i]));
    }
}

void WorldRaidRepeatPopup::CheckBoxTouch()
{
    m_bWillRepeating = !m_bWillRepeating;
    SetRepeatCheckbox();
}

void WorldRaidRepeatPopup::throttledToast(const char* key, std::int64_t spacing)
{
    // Both refusals share m_tryTime, but the spacing is the caller's. When 5000 ms have passed
    // since the last toast, a fighter refusal shows again (4000 needed), while a ticket refusal
    // stays silent (10000 needed).
    if (QMModel::Util::TicksSince(m_tryTime) >= spacing) {
        m_tryTime = QMModel::Util::GetTickCount();
        ToastMessage::Show(key);
    }
}

void WorldRaidRepeatPopup::Challenge(WorldRaidRepeatModel::Type type)
{
    ScreenChanger* changer = ScreenChanger::Instance();
    if (changer != nullptr && changer->IsWorking()) {
        return;
    }
    if (!QMModel::NTPClient::IsLoaded()) {
        // The score upload signs with network time.
        QMModel::NTPClient::LoadRealTime();
        // Tested again right after the load: the same tap goes on if the time has arrived by now,
        // otherwise it ends here.
        if (!QMModel::NTPClient::IsLoaded()) {
            ToastMessage::Show("CheckNetwork");
            return;
        }
    }
    if (!Model::WorldRaidBattleModel::Instance().CanEnterBattle()) {
        throttledToast("WorldRaidTowerCondition", FighterToastMilliseconds);
        return;
    }
    if (m_bIsRequesting) {
        return;
    }
    if (tickets() < SingleRunTickets) {
        throttledToast("WorldRaidTicketNotEnough", TicketToastMilliseconds);
        return;
    }
    // Disabled for the fade, before m_bIsRequesting is set. Once the request starts the roles
    // swap: the flag turns taps away and the buttons return to what the tickets allow.
    SetChallengeButtonEnable(false);
    Engine::WeakRef<WorldRaidRepeatPopup> self(this);
    const auto requestToken = [self, type] {
        if (WorldRaidRepeatPopup* popup = self.Get()) {
            popup->m_bIsRequesting = true;
            popup->SetChallengeButtonEnable(true);
        }
        Model::WorldRaidModel::Instance()->RequestBattleToken([self, type](bool ok) {
            // A popup closed meanwhile keeps its widgets out of it; the fight starts or the screen fades back all
            // the same.
            WorldRaidRepeatPopup* popup = self.Get();
            if (popup != nullptr) {
                popup->m_bIsRequesting = false;
            }
            if (!ok) {
                ToastMessage::Show("CheckNetwork");
                fadeBack();
                return;
            }
            if (popup != nullptr) {
                popup->ClosePopup();
            }
            if (WorldRaid* screen = WorldRaid::Instance()) {
                // m_bWillRepeating is static, so it can be read here even when the popup is gone.
                screen->StartBattle(type, m_bWillRepeating);
            } else {
                // No raid screen is there to take over, so the black has to be lifted here or it
                // would stay.
                fadeBack();
            }
        });
    };
    if (changer != nullptr) {
        changer->StartBlackTween(true, requestToken);
    } else {
        requestToken();
    }
}

} // namespace View
