/*
 * Turns a popup kind into its name and its template path through one table indexed by the kind's
 * number.
 */
#include "shell/popup/PopupEnums.h"

#include <array>

namespace PopupEnums {
namespace {

// The order must follow the enum's values: YesOrNoPopup is 20 and so the 21st entry. A kind added
// to the enum needs its name at the same place here, since a missing one leaves a null pointer at
// the end, which cannot become a std::string.
constexpr std::array<const char*, static_cast<std::size_t>(PopupType::NumberOfPopup)> Names{
        "PurchaseDecorationItemPopup",
        "PurchaseStorePopup",
        "GotchaStorePopup",
        "GotchaResultPopup",
        "GotchaResultTextPopup",
        "StoreUpgradePopup",
        "StoreUpgradePopup2",
        "MaintainPopup",
        "SuperheroUpgradePopup",
        "EditPopup",
        "AchievementPopup",
        "HeroInfoPopup",
        "HeroInfoPopup2",
        "PreferencePopup",
        "BuildingTouchPopup",
        "ShopPopup",
        "CitizenRescuePopup",
        "CouponInputPopup",
        "CouponResultPopup",
        "RoadUpgradePopup",
        "YesOrNoPopup",
        "YesOrNoTopPopup",
        "ReviewPopup1",
        "ReviewPopup2",
        "ReviewPopup3",
        "ConfirmPopup",
        "RuneManagePopup",
        "AutoRewardPopup",
        "OfflineRewardPopup",
        "DungeonClearPopup",
        "GoodsInfoPopup",
        "LanguageChangePopup",
        "VOCPopup",
        "SClassHeroUpgradePopup",
        "SSClassHeroConditionPopup",
        "WorldRaidRewardInfoPopup",
        "NicknameChangePopup",
        "WorldRaidRewardGetPopup",
        "WorldRaidShopPopup",
        "LaboratoryPopup",
        "CoinLaboratoryPopup",
        "WorldRaidRepeatPopup",
        "WorldRaidHighRankersPopup",
        "WorldRaidHighRankersHerosPopup",
        "MacroBlockPopup",
        "EquipmentUpgradePopup",
        "DungeonSelectPopup",
        "PieceExchangePopup",
        "PieceExchangeResultPopup",
        "InterstitialPopup",
        "DailyMissionPopup",
};

} // namespace

std::string PopupTypeName(PopupType type)
{
    // A negative value turns into a huge index, so the one upper bound rejects it as well as
    // NumberOfPopup (51).
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "";
}

std::string PopupPath(PopupType type)
{
    const std::string name = PopupTypeName(type);
    // No name gives no path, rather than the bare prefix that would look like one.
    return name.empty() ? name : PopupPathPrefix + name;
}

} // namespace PopupEnums
