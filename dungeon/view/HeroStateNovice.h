#pragma once

#include "dungeon/view/HeroState.h"
#include "dungeon/view/StatePool.h"

namespace View {

// A new hero on its way from the spawn area to its class's store, where it pays for its equipment.
class HeroStateNovice final : public HeroState {
public:
    static constexpr std::int32_t StateType = 0;
    // Enhanced heroes wait right of the store's door, the others left of it, once the store has its second level.
    static constexpr float DoorShift = 35;
    static constexpr float VisibilityMargin = 50;

    static HeroStateNovice& Get(
        std::int32_t type, bool isEnhanced, bool isEpic, HeroObject* hero, HeroViewController* controller);

    void ReturnObject() override { StatePool<HeroStateNovice>::Return(*this); }
    bool ApplyTouchBonus(std::int32_t) override { return false; }
    bool IsNoviceOrGoingToPortal() const override { return true; }
    void Update() override;
    void JustLoaded() override;
    void LoadSelf(QMModel::MemoryStream& stream, std::int32_t version) override;
    void SaveSelf(QMModel::MemoryStream& stream) const override;

    float MovingSpeed = 0;
    float InitialPosY = 0;
    std::int32_t TargetIndex() const { return m_targetIndex; }
    float NeedTimeToArrive() const { return m_needTimeToArrive; }

protected:
    void Initialize() override;

private:
    void playDice();
    void makeRoute();
    void defaultUpdate();
    void optimizedUpdate();
    void resetMovingPointForChangedStorePosition();
    void checkVisibility();
    void arrive();

    std::int32_t m_targetIndex = -1;
    bool m_bIsShowing = true;
    std::int32_t m_skipUpdateCount = 0;
    float m_timeDelta = 0;
    std::int32_t m_storePosition = 0;
    bool m_bIsOptimized = false;
    float m_needTimeToArrive = 0;
};

} // namespace View
