#pragma once

#include <cstdint>
#include <string>

namespace PopupEnums {

// Every popup kind; its view template is "Prefab/Popup/" followed by the kind's name.
enum class PopupType : std::int32_t {
    PurchaseDecorationItemPopup = 0,
    PurchaseStorePopup = 1,
    GotchaStorePopup = 2,
    GotchaResultPopup = 3,
    GotchaResultTextPopup = 4,
    StoreUpgradePopup = 5,
    StoreUpgradePopup2 = 6,
    MaintainPopup = 7,
    SuperheroUpgradePopup = 8,
    EditPopup = 9,
    AchievementPopup = 10,
    HeroInfoPopup = 11,
    HeroInfoPopup2 = 12,
    PreferencePopup = 13,
    BuildingTouchPopup = 14,
    ShopPopup = 15,
    CitizenRescuePopup = 16,
    CouponInputPopup = 17,
    CouponResultPopup = 18,
    RoadUpgradePopup = 19,
    YesOrNoPopup = 20,
    YesOrNoTopPopup = 21,
    ReviewPopup1 = 22,
    ReviewPopup2 = 23,
    ReviewPopup3 = 24,
    ConfirmPopup = 25,
    RuneManagePopup = 26,
    AutoRewardPopup = 27,
    OfflineRewardPopup = 28,
    DungeonClearPopup = 29,
    GoodsInfoPopup = 30,
    LanguageChangePopup = 31,
    VOCPopup = 32,
    SClassHeroUpgradePopup = 33,
    SSClassHeroConditionPopup = 34,
    WorldRaidRewardInfoPopup = 35,
    NicknameChangePopup = 36,
    WorldRaidRewardGetPopup = 37,
    WorldRaidShopPopup = 38,
    LaboratoryPopup = 39,
    CoinLaboratoryPopup = 40,
    WorldRaidRepeatPopup = 41,
    WorldRaidHighRankersPopup = 42,
    WorldRaidHighRankersHerosPopup = 43,
    MacroBlockPopup = 44,
    EquipmentUpgradePopup = 45,
    DungeonSelectPopup = 46,
    PieceExchangePopup = 47,
    PieceExchangeResultPopup = 48,
    InterstitialPopup = 49,
    DailyMissionPopup = 50,
    NumberOfPopup = 51,
};

// How a new popup joins the stack: on top of it, after hiding the top popup (kept in the stack), or after
// closing and removing the top popup.
enum class PopupAddType : std::int32_t { Overlap = 0, Push = 1, PrevDelete = 2, MAX = 3 };

enum class PopupAnimationType : std::int32_t { UpDown = 0, Scale1 = 1, Scale2 = 2, Left = 3, Right = 4, DownUp = 5, MAX = 6 };

enum class PopupStyle : std::int32_t { Ok = 0, OKCancle = 1 };

// The kind's name ("YesOrNoPopup"); empty for NumberOfPopup and anything above it.
std::string PopupTypeName(PopupType type);
// "Prefab/Popup/" and the kind's name; empty where the name is.
std::string PopupPath(PopupType type);

constexpr const char* PopupPathPrefix = "Prefab/Popup/";

} // namespace PopupEnums
