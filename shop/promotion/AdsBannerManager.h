#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace Engine {
class Scene;
}
namespace Shell {
struct BannerTimings;
}

namespace View {

// Decides the promotions the game pushes: one at start-up, and in play one when a main button is pressed after
// enough play: the random package offer, the cross-promotion popup or the ad network's (which shows nothing here).
// The in-game intervals come with the sign-in reply; the start-up switches are kept in the preferences. Players who
// have bought anything get only the package offer in play. Lives in the town scene; main thread only.
class AdsBannerManager final : public Engine::Component {
public:
    enum class BannerType { Admob = 0, BigBanner = 1, PackagePopup = 2, NumberOfType = 3 };

    static constexpr const char* ObjectName = "AdsBannerManager";
    static constexpr const char* AdmobStartUpKey = "admob_startup_for_free_user";
    static constexpr const char* BigBannerStartUpKey = "bigbanner_startup_for_free_user";
    static constexpr float StartUpDelaySeconds = 3;
    // The setting that allows the start-up promotion (on unless a run turns it off).
    static constexpr const char* StartUpSetting = "promotions.startUp";
    // A buyer's, or anyone's before the sign-in reply, interval between package offers.
    static constexpr float BuyerIntervalSeconds = 3600;

    static void Build(Engine::Scene& scene);
    static AdsBannerManager* Instance() { return m_instance; }

    void AdmobTimeInGame(int seconds) { setTimeInGame(BannerType::Admob, seconds); }
    void BigBannerTimeInGame(int seconds) { setTimeInGame(BannerType::BigBanner, seconds); }
    void PackageTimeInGame(int seconds) { setTimeInGame(BannerType::PackagePopup, seconds); }
    void AdmobStartUp(bool on) { setStartUp(BannerType::Admob, AdmobStartUpKey, on); }
    void BigBannerStartUp(bool on) { setStartUp(BannerType::BigBanner, BigBannerStartUpKey, on); }
    bool AdmobStartUp() const { return m_canShowWhenStart[0]; }
    bool BigBannerStartUp() const { return m_canShowWhenStart[1]; }
    // The values the sign-in reply carries; absent ones change nothing.
    void SetTimings(const Shell::BannerTimings& timings);

    // Before the town's main buttons act.
    void ShowInGameBannerIfNeeded();

    // Each promotion chosen, the ad network's included.
    QMModel::Signal<BannerType> Shown;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void setTimeInGame(BannerType type, int seconds);
    void setStartUp(BannerType type, const char* key, bool on);
    Engine::Routine startUp();
    void showOneOf(const std::vector<BannerType>& kinds);
    void showOne(BannerType kind);
    static bool isPurchasedUser();

    static AdsBannerManager* m_instance;

    std::array<bool, 3> m_canShowWhenStart{};
    std::array<float, 3> m_needTimesInGame{};
    float m_ingameBannerTime = 0;
    // Seconds of play since the last in-game promotion. A double: a float summing an hour of 0.02 s steps drifts
    // by seconds.
    double m_spendTimes = 0;
    bool m_bShownStartupBanner = false;
};

} // namespace View
