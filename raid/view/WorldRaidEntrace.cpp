/*
 * Drives the raid entrance: picking a raid, showing the player's standing and opening the related
 * popups. Show draws what WorldRaidModel already holds, then asks for a fresh status; each answer
 * arrives through ActionGetAllStatus and goes to UpdateState, which refreshes the raid buttons and
 * moves the selection to the current raid. Time left, tickets and coins take another path and are
 * redrawn on every fixed step. The status connection lasts from Show to Close.
 */
#include "raid/view/WorldRaidEntrace.h"

#include <utility>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/text/StringFormat.h"
#include "platform/time/Clock.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/RaidTexts.h"
#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidEntranceRaidButton.h"
#include "raid/view/WorldRaidHighRankersPopup.h"
#include "raid/view/WorldRaidShopPopup.h"
#include "services/view/DungeonRanking.h"
#include "shell/popup/PopupManager.h"
#include "shop/PackageViewRules.h"
#include "shop/package/PackagePopup.h"

namespace View {
namespace {

using Model::WorldRaidModel;
std::string Format(std::string_view pattern, std::initializer_list<Platform::FormatArg> args)
{
    return Platform::StringFormat::Format(pattern, args);
}

std::string titled(const char* key, const Platform::FormatArg& value)
{
    return Format("{0} : {1}", {Model::TextManager::Instance().Get(key), value});
}

void openPopup(PopupEnums::PopupType type)
{
    PopupManager::instance().CreatePopup(type, PopupEnums::PopupAddType::Overlap);
}

} // namespace

void WorldRaidEntrace::RegisterTemplate()
{
    // The raid buttons' template is registered along with the entrance because Awake instantiates
    // it for each place.
    WorldRaidEntranceRaidButton::RegisterTemplate();
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaidEntrace>(); });
}

std::string WorldRaidEntrace::RemainTimeText(std::int64_t s)
{
    // Each unit takes what the larger ones leave over, without zero padding: 93784 seconds is 1
    // day, then 7384 left, which gives "1d:2h:3m:4s".
    return Format("{0} : {1}d:{2}h:{3}m:{4}s",
        {Model::TextManager::Instance().Get("WorldRaidRemainTime"), s / 86400, s % 86400 / 3600, s % 3600 / 60,
            s % 60});
}

// Dates are compared as plain text, so the stored values must have the very form that `today` has.
// The two checks are independent, and the result can hold both packages, one or none.
std::vector<Model::PackagePopupType> WorldRaidEntrace::PackageCandidates(
    const std::string& ticketShown, const std::string& coinShown, const std::string& today)
{
    std::vector<Model::PackagePopupType> candidates;
    if (ticketShown != today) {
        candidates.push_back(Model::PackagePopupType::SingleWorldRaidTicket);
    }
    if (coinShown != today) {
        candidates.push_back(Model::PackagePopupType::SingleCoin);
    }
    return candidates;
}

void WorldRaidEntrace::Awake()
{
    s_instance = this;
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    CurrentDragon = &Bind<UI::Sprite>(*this, "CurrentDragon");
    Characteristics = &Bind<UI::Label>(*this, "CharacteristicsBack/Characteristics");
    Nickname = &Bind<UI::Label>(*this, "Info/Nickname");
    Score = &Bind<UI::Label>(*this, "Info/Score");
    Ranking = &Bind<UI::Label>(*this, "Info/Ranking");
    TryCount = &Bind<UI::Label>(*this, "Info/TryCount");
    RemainTime = &Bind<UI::Label>(*this, "Info/RemainTime");
    Tickets = &Bind<UI::Label>(*this, "Wallet/Tickets");
    Coins = &Bind<UI::Label>(*this, "Wallet/Coins");
    ChangeNickNameButton = &Bind<QMButton>(*this, "Info/ChangeNickNameButton");
    ChangeNickNameButton->AddOnClick([this] { ChangeNickname(); });
    ChallengeButton = &Bind<QMButton>(*this, "ChallengeButton");
    ChallengeButton->AddOnClick([this] { ChallengeBattle(); });
    Bind<QMButton>(*this, "RankingButton").AddOnClick([this] { RankingButton(); });
    Bind<QMButton>(*this, "RewardInfoButton").AddOnClick([this] { RewardInfoButton(); });
    Bind<QMButton>(*this, "ShopButton").AddOnClick([this] { ShopButton(); });
    Bind<QMButton>(*this, "CloseButton").AddOnClick([this] { Close(); });
    const Engine::Prefab* button = Engine::Resources::LoadPrefab(WorldRaidEntranceRaidButton::TemplatePath);
    // The index ties everything together: Place0 holds raid type 0, Show assigns types by the same
    // index, and RaidButton looks a button up by it. Reordering the places changes which raid each
    // one stands for.
    for (std::size_t i = 0; i < RaidButtons.size(); ++i) {
        Engine::GameObject& place = UI::Layout::BindObject(*this, "RaidButtons/Place" + std::to_string(i));
        RaidButtons[i] = button->Instantiate(&place.GetTransform()).GetComponent<WorldRaidEntranceRaidButton>();
    }
}

void WorldRaidEntrace::OnDestroy()
{
    // Checked so that an entrance destroyed late does not clear the pointer of a newer one that
    // has already taken over in its Awake.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void WorldRaidEntrace::Show()
{
    DungeonRanking::Visible(false);
    Owner().SetActive(true);
    for (std::size_t i = 0; i < RaidButtons.size(); ++i) {
        // Relies on the raid types being numbered from 0 without gaps, up to the size of
        // RaidButtons.
        RaidButtons[i]->SetType(static_cast<Model::WorldRaid::Type>(i));
        RaidButtons[i]->ClearRewardRequest();
    }
    // Draws at once from the data at hand instead of waiting for the answer. Score, ranking and
    // tries are skipped by SetDescribes if that data is not up to date.
    UpdateState(true);
    WorldRaidModel& model = *WorldRaidModel::Instance();
    // A second Show without a Close in between keeps the existing connection; connecting again
    // would run UpdateState twice per status. It is made before the request below, so that the
    // answer finds a listener.
    if (!m_statusListener.Connected()) {
        m_statusListener = model.ActionGetAllStatus.Connect([this](bool ok) { UpdateState(ok); });
    }
    model.GetAllStatus(nullptr, false);
    m_bIsShowing = true;
    showPackageIfNeed();
}

void WorldRaidEntrace::Close()
{
    m_bIsShowing = false;
    if (WorldRaid* screen = WorldRaid::Instance()) {
        screen->Exit();
    }
    // From here on, status answers no longer redraw the closed entrance; the next Show connects
    // again.
    m_statusListener.Disconnect();
}

// A failed status leaves everything on screen as it was. A successful one also overrides the
// player's choice of raid, as the selection returns to the current raid; with no current raid the
// selection stays.
void WorldRaidEntrace::UpdateState(bool ok)
{
    if (!ok) {
        return;
    }
    for (WorldRaidEntranceRaidButton* button : RaidButtons) {
        button->UpdateState();
    }
    if (const Model::WorldRaid::Raid* current = WorldRaidModel::GetCurrentRaid()) {
        SelectRaid(current->GetType());
        SetDescribes();
        UpdateDragonImage();
    }
}

void WorldRaidEntrace::SelectRaid(Model::WorldRaid::Type type)
{
    m_selectedRaid = type;
    const Model::WorldRaid::Raid* current = WorldRaidModel::GetCurrentRaid();
    // Any raid can be looked at, but only the current one can be challenged; with no current raid
    // the button is disabled for all of them.
    ChallengeButton->SetEnable(current != nullptr && current->GetType() == type);
    // Text keys count from 1 with two digits while types count from 0, so type 0 reads
    // "WorldRaidBossText01" and type 3 "WorldRaidBossText04".
    Characteristics->SetText(
        Model::TextManager::Instance().Get(Format("WorldRaidBossText{0:D2}", {static_cast<int>(type) + 1})));
    UpdateDragonImage();
}

void WorldRaidEntrace::UpdateDragonImage()
{
    CurrentDragon->SetSpriteName(Model::WorldRaid::EntranceSpriteName(static_cast<int>(m_selectedRaid)));
}

void WorldRaidEntrace::SetDescribes()
{
    const WorldRaidModel& model = *WorldRaidModel::Instance();
    // Without an up-to-date status the labels keep their previous text rather than show stale
    // numbers as new.
    if (!model.UpToDate()) {
        return;
    }
    SetNickName();
    Score->SetText(Format("{0} : {1:#,##0}", {Model::TextManager::Instance().Get("WorldRaidScore"), model.Score()}));
    Ranking->SetText(Format("{0} : {1:#,##0}", {Model::TextManager::Instance().Get("OptionRanking"), model.Ranking()}));
    TryCount->SetText(
        Format("{0} : {1:#,##0}", {Model::TextManager::Instance().Get("WorldRaidTryCount"), model.TryCount()}));
    updateStepLabels();
}

// Kept apart from SetDescribes so that the name can be redrawn alone; the change button is
// re-evaluated along with it.
void WorldRaidEntrace::SetNickName()
{
    Nickname->SetText(titled("WorldRaidNick", RaidTexts::Trim(WorldRaidModel::NickName())));
    ChangeNickNameButton->SetEnable(WorldRaidModel::CanChangeNickname());
}

void WorldRaidEntrace::FixedUpdate()
{
    // Polling lets the time run down and the wallet follow a purchase or a spend without a
    // listener of its own.
    updateStepLabels();
}

void WorldRaidEntrace::updateStepLabels()
{
    const Model::WorldRaid::Raid* current = WorldRaidModel::GetCurrentRaid();
    // Only the time left depends on the raid status; the wallet below is local data and is drawn
    // regardless. When the condition fails, the last time text stays.
    if (WorldRaidModel::Instance()->UpToDate() && current != nullptr) {
        RemainTime->SetText(RemainTimeText(current->RemainSec()));
    }
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    // Held tickets against the inventory size, so 3 held with an inventory of 10 reads "3/10".
    Tickets->SetText(Format(
        "{0:#,##0}/{1}", {common.WorldRaidTicket.Value(), Model::CommonHeader::Instance().WorldRaidTicketInventory()}));
    Coins->SetText(RaidTexts::Counter(common.Coin.Value()));
}

// Offers at most one package per call. It only reads the stored dates and writes none, so the same
// package can come up again on the next Show until its stored date equals today's.
void WorldRaidEntrace::showPackageIfNeed()
{
    const Platform::Preferences& preferences = Platform::Preferences::Instance();
    // Today is taken from the device's local wall time, turned into text by DayTicks for the
    // comparison.
    std::vector<Model::PackagePopupType> candidates = PackageCandidates(
        preferences.GetString(PackagePopup::TicketShownKey), preferences.GetString(PackagePopup::CoinShownKey),
        Model::PackageViewRules::DayTicks(Platform::Clock::Instance().LocalWallMilliseconds()));
    if (candidates.empty()) {
        return;
    }
    // A shuffle's first of at most two: either, evenly.
    const int pick = Platform::Random::Instance().Range(0, static_cast<int>(candidates.size()));
    PackagePopup::Show(candidates[static_cast<std::size_t>(pick)]);
}

// Does not start a fight itself; the popup for repeated runs comes first.
void WorldRaidEntrace::ChallengeBattle()
{
    openPopup(PopupEnums::PopupType::WorldRaidRepeatPopup);
}

void WorldRaidEntrace::RewardInfoButton()
{
    openPopup(PopupEnums::PopupType::WorldRaidRewardInfoPopup);
}

void WorldRaidEntrace::ChangeNickname()
{
    openPopup(PopupEnums::PopupType::NicknameChangePopup);
}

void WorldRaidEntrace::ShopButton()
{
    WorldRaidShopPopup::Show();
}

void WorldRaidEntrace::RankingButton()
{
    // Asks for the selected raid, which need not be the current one. The callback captures nothing
    // from the entrance, so a late answer does not touch it, and a null ranking opens no popup.
    WorldRaidModel::Instance()->RequestHighRankersInfo(m_selectedRaid, [](Model::WorldRaidRanking* ranking) {
        if (ranking != nullptr) {
            WorldRaidHighRankersPopup::Show(*ranking);
        }
    });
}

} // namespace View
