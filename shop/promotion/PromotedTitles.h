#pragma once

#include <array>
#include <string>

#include "data/text/SupportedLanguages.h"

namespace View {

// The studio's other games that the cross-promotion popup and strip show, and their pictures.
struct PromotedTitle {
    const char* PackageId;
    const char* Icon;
    // A picture of the "Sprites/Banner/" folder (the Banner atlas).
    const char* Banner;
};

class PromotedTitles {
public:
    static constexpr int NumberOfTypes = 7;
    static constexpr const char* BannerAtlas = "Banner";
    static constexpr const char* BannerFolder = "Sprites/Banner/";

    static const PromotedTitle& Get(int type) { return titles().at(static_cast<std::size_t>(type)); }
    // "market://details?id=" and the title's package.
    static std::string StoreLink(int type) { return std::string("market://details?id=") + Get(type).PackageId; }

private:
    static const std::array<PromotedTitle, NumberOfTypes>& titles()
    {
        static const std::array<PromotedTitle, NumberOfTypes> all{{
            {"com.valorkeep.lanternkeeper", "ui_promo_icon_0", "promo_banner_0"},
            {"com.valorkeep.moonberryfarm", "ui_promo_icon_1", "promo_banner_1"},
            {"com.valorkeep.tinytavern", "ui_promo_icon_2", "promo_banner_2"},
            {"com.valorkeep.skyshipcourier", "ui_promo_icon_3", "promo_banner_3"},
            {"com.valorkeep.goblingolf", "ui_promo_icon_4", "promo_banner_4"},
            {"com.valorkeep.crystaldig", "ui_promo_icon_5", "promo_banner_5"},
            {"com.valorkeep.dragonbakery", "ui_promo_icon_6", "promo_banner_6"},
        }};
        return all;
    }
};

} // namespace View
