/*
 * Copies an entering hero when its class is allowed and a roll succeeds, then shifts the copy
 * vertically.
 */
#include "dungeon/view/DungeonDecoDuplicatorGate.h"

#include "dungeon/EffectManager.h"
#include "engine/Transform.h"
#include "framework/model/SecValueDice.h"
#include "platform/random/Random.h"

namespace View {

void DungeonDecoDuplicatorGate::Entrance(IGateHero& hero)
{
    if (!m_bActive) {
        return;
    }
    const int heroClass = hero.GateClass();
    if (heroClass < 0 || heroClass > LastCopiedClass || !QMModel::SecValueDice::Test(static_cast<float>(Effect()))) {
        return;
    }
    Engine::Transform* copy = hero.CloneAtGate();
    // The hero may decline to make a copy; then there is nothing to move and no effect plays.
    if (copy == nullptr) {
        return;
    }
    Engine::Vector3 at = copy->LocalPosition();
    // The upper bound is excluded: a copy at y 100 ends between 30 and 169.
    at.y += static_cast<float>(Platform::Random::Instance().Range(CopyShiftFrom, CopyShiftTo));
    copy->SetLocalPosition(at);
    EffectManager::MakeEffect(Model::EffectType::DuplicatorGate, 0, 0, 0, copy);
}

} // namespace View
