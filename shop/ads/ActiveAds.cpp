/*
 * Runs an offer of a reward for watching a video, on a cycle of play time. FixedUpdate watches the
 * clock and calls setAdsType, which picks a kind, stores it in the preferences and shows the
 * button; a press goes through ShowAd, a yes-or-no popup and AdsManager to AdFinished, which pays.
 * ShowAd and AdFinished read the kind back from the preferences, not from a field, so nothing may
 * overwrite it while an offer is open. Awake has to bind the widgets before Start hides them.
 */
#include "shop/ads/ActiveAds.h"

#include <cmath>

#include "data/CommonStatus.h"
#include "data/text/LanguageFreeText.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/text/StringFormat.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shop/AdsManager.h"
#include "shop/PurchaseModel.h"

namespace View {
namespace {

// The third magic-dust exchange: the gold of the town's income over its seconds.
constexpr int GoldExchange = 2;

} // namespace

// Has to run before Build, which looks the template up by the same path and otherwise only logs an
// error.
void ActiveAds::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<ActiveAds>(); });
}

void ActiveAds::Build(Engine::Transform& parent)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(PrefabPath);
    if (prefab == nullptr) {
        Platform::Log::Error("The timed advert offer cannot be made: no template is registered for it");
        return;
    }
    prefab->Instantiate(&parent);
}

int ActiveAds::RewardType()
{
    return Platform::Preferences::Instance().GetInt(RewardTypeKey, -1);
}

std::int64_t ActiveAds::GoldReward() const
{
    return Model::PurchaseModel::Instance().DustToGold(GoldExchange);
}

std::int64_t ActiveAds::playSeconds()
{
    return static_cast<std::int64_t>(Model::CommonStatus::Instance().TotalPlayTimeInSecond.Value());
}

void ActiveAds::Awake()
{
    m_button = &UI::Layout::Bind<UI::Sprite>(*this, "Button").Owner();
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Button").AddOnClick([this] { ShowAd(); });
    Gold = &UI::Layout::Bind<UI::Sprite>(*this, "Button/Gold");
    Gem = &UI::Layout::Bind<UI::Sprite>(*this, "Button/Gem");
    Soul = &UI::Layout::Bind<UI::Sprite>(*this, "Button/Soul");
    RemainTime = &UI::Layout::Bind<UI::Label>(*this, "Button/RemainTime");
}

void ActiveAds::Start()
{
    hideAll();
    m_bIsFirst = true;
    m_befSetTime = -1;
}

void ActiveAds::hideAll()
{
    m_button->SetActive(false);
    for (UI::Sprite* icon : {Gold, Gem, Soul}) {
        icon->Owner().SetActive(false);
    }
    // m_befSetTime is left alone, so an offer that appeared at 600 s and was paid at 700 s is
    // followed by the next at 1200 s.
    m_bIsShowing = false;
}

void ActiveAds::FixedUpdate()
{
    const std::int64_t t = playSeconds();
    if (m_bIsShowing) {
        if (!AdsManager::CanShowAd()) {
            hideAll();
            return;
        }
        refreshRemain(t);
        // FixedUpdate can run several times in one second of play; m_befSetTime < t keeps a
        // boundary such as t = 1200 from drawing a new kind on each of them.
        if (t >= m_befSetTime + OfferSeconds || (t % OfferSeconds == 0 && m_befSetTime < t)) {
            setAdsType(t);
        }
        return;
    }
    // Before the first offer only an exact multiple of 600 will do: starting at 1250 s, it comes
    // at 1800 s. Afterwards 600 s since the last offer is enough too, so a boundary missed because
    // no video could be shown is made up for.
    if (t % OfferSeconds != 0 && (m_befSetTime < 0 || t < m_befSetTime + OfferSeconds)) {
        return;
    }
    setAdsType(t);
    refreshRemain(t);
}

void ActiveAds::refreshRemain(std::int64_t t)
{
    // Counts to the next multiple of 600, not from m_befSetTime: t = 1234 leaves 566, shown as
    // 09:26, and t = 1200 shows 10:00 rather than 00:00.
    const std::int64_t left = OfferSeconds - t % OfferSeconds;
    m_remainText = Platform::StringFormat::Format("{0:00}:{1:00}", {left / 60, left % 60});
    RemainTime->SetText(m_remainText);
}

void ActiveAds::setAdsType(std::int64_t t)
{
    hideAll();
    if (!AdsManager::CanShowAd()) {
        return;
    }
    int kind = RewardType();
    if (!m_bIsFirst || kind == -1) {
        // Values 0 to 4 pick soul stones, 5 to 14 gems and the rest gold.
        const int r = Platform::Random::Instance().Range(0, 100);
        kind = r < 5 ? static_cast<int>(Reward::Soul)
            : r < 15 ? static_cast<int>(Reward::Gem)
                     : static_cast<int>(Reward::Gold);
    }
    UI::Sprite* icon = kind == static_cast<int>(Reward::Soul) ? Soul
        : kind == static_cast<int>(Reward::Gem)               ? Gem
                                                              : Gold;
    icon->Owner().SetActive(true);
    Platform::Preferences::Instance().SetInt(RewardTypeKey, kind);
    m_button->SetActive(true);
    m_bIsShowing = true;
    m_befSetTime = t;
    m_bIsFirst = false;
}

void ActiveAds::ShowAd()
{
    if (!m_bIsShowing) {
        return;
    }
    const char* ask = "ActiveAdsAskGold";
    std::int64_t amount = GoldReward();
    switch (static_cast<Reward>(RewardType())) {
    case Reward::Gem:
        ask = "ActiveAdsAskGem";
        amount = GemReward.Value();
        break;
    case Reward::Soul:
        ask = "ActiveAdsAskSoul";
        amount = SoulReward.Value();
        break;
    case Reward::Gold:
        break;
    }
    // The lambdas hold this, so the component has to outlive the popup and the video.
    YesOrNoPopup::Show(
        Model::LanguageFreeText(ask).Get({amount}),
        [this] { AdsManager::ShowAd(Model::ADProducts::DontCare, [this](bool rewarded) { AdFinished(rewarded); }); },
        nullptr);
}

void ActiveAds::AdFinished(bool rewarded)
{
    // An unwatched video leaves the offer open for another try.
    if (!rewarded) {
        return;
    }
    hideAll();
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    std::string message;
    switch (static_cast<Reward>(RewardType())) {
    case Reward::Gem:
        common.MagicStone.Add(GemReward.Value());
        message = Model::LanguageFreeText("ActiveAdsResultGem").Get({GemReward.Value()});
        break;
    case Reward::Soul:
        common.SoulStone.Add(SoulReward.Value());
        message = Model::LanguageFreeText("ActiveAdsResultSoul").Get({SoulReward.Value()});
        break;
    default: {
        // Read once, so the amount paid and the amount in the message agree.
        const std::int64_t gold = GoldReward();
        common.Gold.Add(gold);
        message = Model::LanguageFreeText("ActiveAdsResultGold").Get({gold});
        break;
    }
    }
    ToastMessage::ShowRaw(message);
}

} // namespace View
