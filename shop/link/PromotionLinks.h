#pragma once

#include "shell/link/IShellPromotionLink.h"
#include "town/link/ITownPromotionLink.h"

namespace View {

// The town's promotions: the in-game one before the panel's buttons and the strip under the management popups.
class TownPromotionLink final : public Model::ITownPromotionLink {
public:
    void ShowInGameBannerIfNeeded() override;
    void ShowBanner(bool shown) override;
};

// The director's side of the promotions: the sign-in reply's timings and the back key of the cross-promotion
// popup and the package popups.
class ShellPromotionLink final : public Shell::IShellPromotionLink {
public:
    bool BigBannerBackKey() override;
    bool PackagePopupsBackKey() override;
    void SetBannerTimings(const Shell::BannerTimings& timings) override;
};

} // namespace View
