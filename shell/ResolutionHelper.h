#pragma once

#include <cstdint>

// The town strip's layout in the UI's layout units: entrance, captain's house, gacha store, then one store per
// land with its road, and the decoration planes above and in front. Shared by the town views.
class ResolutionHelper {
public:
    // Decoration slots under each store, per plane.
    static constexpr std::int32_t FrontDecoSlotsPerStore = 3;
    static constexpr std::int32_t BackDecoSlotsPerStore = 2;
    static constexpr std::int32_t SkyDecoSlotsPerStore = 1;

    static constexpr std::int32_t SuperHeroWidthRate = 2;
    static constexpr std::int32_t StoreWidth = 216;
    static constexpr std::int32_t GotchaStoreWIdth = 212;
    static constexpr std::int32_t VillageEntrySpace = 216;
    static constexpr std::int32_t VillageLastSpace = 432;
    static constexpr std::int32_t SuperHeroHouseWidth = 432;
    static constexpr std::int32_t RoadWidth = 54;
    static constexpr std::int32_t StoreBottomPadding = 30;
    static constexpr std::int32_t StoreBottomImageHeight = 99;
    static constexpr std::int32_t FrontDecoWidth = 216 / FrontDecoSlotsPerStore;
    static constexpr std::int32_t BackDecoWidth = StoreWidth / BackDecoSlotsPerStore;
    static constexpr std::int32_t SkyDecoWidth = StoreWidth / SkyDecoSlotsPerStore;

    // The town panel adds the width of each extra building it puts at the village front.
    static inline std::int32_t AdditionalVillageEntrySpace = 0;
    // The height of the town's scroll panel; set by the hero view when it wakes.
    static inline float ScreenHeight = 0;

    static float StorePositionY() { return -(ScreenHeight - RoadHeight() - StoreBottomPadding); }
    static constexpr std::int32_t RoadHeight() { return 302; }
    static constexpr std::int32_t RoadSlotsPerStore() { return 4; }
    static std::int32_t StoreStartPositionX()
    {
        return VillageEntrySpace + SuperHeroHouseWidth + GotchaStoreWIdth + AdditionalVillageEntrySpace;
    }
    static constexpr std::int32_t FrontDecoHeight() { return FrontDecoWidth; }
    static constexpr std::int32_t BackDecoHeight() { return 0; }
    static constexpr std::int32_t SkyDecoHeight() { return 0; }
};
