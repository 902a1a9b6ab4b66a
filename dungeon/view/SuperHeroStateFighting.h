#pragma once

#include "dungeon/view/SuperHeroState.h"

namespace View {

// The captain at its place swings at the monster on its own timer; the blow lands when the swing's animation ends.
class SuperHeroStateFighting final : public SuperHeroState {
public:
    SuperHeroStateFighting();
    explicit SuperHeroStateFighting(const SuperHeroState& previous);

    void Update() override;
    void JustLoaded() override;
    void State_Complete() override;
    void SetTutorial(bool isTutorial) override { m_bIsTutorialMode = isTutorial; }

    float Timing() const { return AttackTiming; }
    bool IsAttacking() const { return m_bAttackAnimating; }

protected:
    void Initialize() override;
    void loadOwn(QMModel::QMBinaryStream& stream) override;

private:
    void attack();

    float AttackTiming = 0;
    bool m_bAttackAnimating = false;
    // Until a monster stands in the field; the first swing then comes at once.
    bool m_bWaiting = true;
    bool m_bIsTutorialMode = false;
};

} // namespace View
