#pragma once

#include "dungeon/view/HeroState.h"
#include "dungeon/view/StatePool.h"

namespace View {

// A novice whose store broke while it walked: it turns at the store without paying and walks out of the town.
class HeroStateBackHome final : public HeroState {
public:
    static constexpr std::int32_t StateType = 5;
    static constexpr float LeftEdge = -50;

    static HeroStateBackHome& Get(std::int64_t serial, HeroObject* hero, HeroViewController* controller);

    void ReturnObject() override { StatePool<HeroStateBackHome>::Return(*this); }
    bool ApplyTouchBonus(std::int32_t) override { return false; }
    void Update() override;
    void JustLoaded() override;
    void LoadSelf(QMModel::MemoryStream& stream, std::int32_t version) override;
    void SaveSelf(QMModel::MemoryStream& stream) const override;

    QMModel::SecValueFloat MovingSpeed;

protected:
    void Initialize() override;
};

} // namespace View
