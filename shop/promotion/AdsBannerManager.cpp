/*
 * Picks which promotion to push and when. FixedUpdate launches the start-up routine once and then
 * adds up play time; ShowInGameBannerIfNeeded compares that time with the configured intervals and
 * resets it after a promotion. Both paths end in showOne, which signals the choice before acting
 * on it. Awake loads the stored start-up switches, and SetTimings may replace them and set the
 * intervals later.
 */
#include "shop/promotion/AdsBannerManager.h"

#include <vector>

#include "data/CommonStatus.h"
#include "data/PackageStatus.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/link/IFrameworkTowerLink.h"
#include "platform/config/Settings.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "shell/link/IShellPromotionLink.h"
#include "shop/PackageModel.h"
#include "shop/link/IShopRaidLink.h"
#include "shop/promotion/InterstitialPopup.h"

namespace View {

AdsBannerManager* AdsBannerManager::m_instance = nullptr;

void AdsBannerManager::Build(Engine::Scene& scene)
{
    scene.CreateObject(ObjectName).AddComponent<AdsBannerManager>();
}

void AdsBannerManager::Awake()
{
    m_instance = this;
    m_spendTimes = 0;
    const Platform::Preferences& preferences = Platform::Preferences::Instance();
    // Without a stored value the ad network's switch stays off, whereas the big banner's below
    // defaults to on. That one goes through the setter, so its default is also written to the
    // preferences.
    if (preferences.HasKey(AdmobStartUpKey)) {
        m_canShowWhenStart[0] = preferences.GetInt(AdmobStartUpKey) == 1;
    }
    BigBannerStartUp(!preferences.HasKey(BigBannerStartUpKey) || preferences.GetInt(BigBannerStartUpKey) == 1);
    m_canShowWhenStart[2] = true;
    // Scripted runs switch the start-up promotion off: it would cover what they tap.
    m_bShownStartupBanner = !Platform::Settings::Instance().GetBool(StartUpSetting);
}

void AdsBannerManager::OnDestroy()
{
    // If a new manager woke before this one was destroyed, the pointer is already the new one's
    // and must stay.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void AdsBannerManager::setTimeInGame(BannerType type, int seconds)
{
    m_needTimesInGame[static_cast<std::size_t>(type)] = static_cast<float>(seconds);
    // The shared wait only grows: after 600, a later 300 changes that kind's own entry but leaves
    // the wait at 600.
    m_ingameBannerTime = std::max(m_ingameBannerTime, static_cast<float>(seconds));
}

void AdsBannerManager::setStartUp(BannerType type, const char* key, bool on)
{
    Platform::Preferences::Instance().SetInt(key, on ? 1 : 0);
    m_canShowWhenStart[static_cast<std::size_t>(type)] = on;
}

void AdsBannerManager::SetTimings(const Shell::BannerTimings& timings)
{
    // An absent value differs from a zero: absent keeps the current interval, while zero takes
    // that kind out of the in-game draw.
    if (timings.AdmobTimeInGame) {
        AdmobTimeInGame(*timings.AdmobTimeInGame);
    }
    if (timings.BigBannerTimeInGame) {
        BigBannerTimeInGame(*timings.BigBannerTimeInGame);
    }
    if (timings.PackageTimeInGame) {
        PackageTimeInGame(*timings.PackageTimeInGame);
    }
    if (timings.AdmobStartUp) {
        AdmobStartUp(*timings.AdmobStartUp);
    }
    if (timings.BigBannerStartUp) {
        BigBannerStartUp(*timings.BigBannerStartUp);
    }
}

void AdsBannerManager::FixedUpdate()
{
    if (!m_bShownStartupBanner) {
        // Set before the tutorial check, so a player still in the tutorial at the first step gets
        // no start-up promotion from this manager, even after finishing it.
        m_bShownStartupBanner = true;
        if (Model::CommonStatus::Instance().TutorialState() == Model::CommonStatus::TutorialFinishedState) {
            StartRoutine(startUp());
        }
    }
    m_spendTimes += Engine::Time::FixedDeltaTime;
}

Engine::Routine AdsBannerManager::startUp()
{
    co_await Engine::WaitForSeconds(StartUpDelaySeconds);
    // Checked after the delay, since a tower or raid may have opened meanwhile. The promotion is
    // then dropped, not postponed.
    if (QMModel::FrameworkTowerLink->IsTowerShowing() || Model::ShopRaidLink->IsRaidShowing()) {
        co_return;
    }
    std::vector<BannerType> kinds;
    // The switches are read only now, so timings that arrive during the three-second delay still
    // count. Buyers are spared the ad network but can get the big banner.
    if (!isPurchasedUser() && m_canShowWhenStart[0]) {
        kinds.push_back(BannerType::Admob);
    }
    if (m_canShowWhenStart[1]) {
        kinds.push_back(BannerType::BigBanner);
    }
    // Added unconditionally, which keeps the list from being empty for showOneOf.
    kinds.push_back(BannerType::PackagePopup);
    showOneOf(kinds);
}

void AdsBannerManager::ShowInGameBannerIfNeeded()
{
    if (!isPurchasedUser() && m_ingameBannerTime > 0) {
        // Only the largest interval counts; the others only say which kinds take part.
        if (m_ingameBannerTime > m_spendTimes) {
            return;
        }
        std::vector<BannerType> kinds;
        for (std::size_t i = 0; i < m_needTimesInGame.size(); ++i) {
            if (m_needTimesInGame[i] > 0) {
                kinds.push_back(static_cast<BannerType>(i));
            }
        }
        showOneOf(kinds);
        m_spendTimes = 0;
        // Leaves here so that the hourly package offer below is kept for buyers and for players
        // without any interval.
        return;
    }
    if (m_spendTimes >= BuyerIntervalSeconds) {
        showOne(BannerType::PackagePopup);
        m_spendTimes = 0;
    }
}

void AdsBannerManager::showOneOf(const std::vector<BannerType>& kinds)
{
    // Needs at least one kind, as it indexes the list with the drawn number.
    showOne(kinds[static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(kinds.size())))]);
}

void AdsBannerManager::showOne(BannerType kind)
{
    Shown(kind);
    switch (kind) {
    case BannerType::PackagePopup:
        Model::PackageModel::Instance().showRandomPackage();
        return;
    case BannerType::BigBanner:
        InterstitialPopup::Show();
        return;
    case BannerType::Admob:
    // Nothing opens for these, yet Shown has fired and the in-game caller still restarts its
    // count.
    case BannerType::NumberOfType:
        return;
    }
}

bool AdsBannerManager::isPurchasedUser()
{
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    if (common.IsPurchasedUser()) {
        return true;
    }
    using I = Model::PackageItem;
    const Model::PackageStatus& owned = Model::PackageStatus::Instance();
    for (const I item : {I::PKG_No1_Piece, I::PKG_No1_Piece_2, I::PKG_No3_Challenge, I::PKG_No3_Challenge_2,
             I::PKG_TouchGold1, I::PKG_TouchGold2, I::PKG_TouchGold3, I::PKG_TouchGold4, I::PKG_TouchGold5, I::Step4}) {
        if (owned.IsSet(item)) {
            // Stores the finding, so later calls stop at the first check instead of going through
            // the packages again.
            common.SetIsPurchasedUser(true);
            return true;
        }
    }
    return false;
}

} // namespace View
