/*
 * Registers a template for each effect kind under its resource path. Kinds in the Lives table come
 * from layout files, and a callback adds the behaviour they need on top: a lifetime, a fireball's
 * flight, or neither. The summon attack and the level-clear ceremony are not in the table and are
 * registered separately at the end. EffectManager calls Register when a prefab lookup fails, then
 * looks the path up again.
 */
#include "dungeon/EffectPrefabs.h"

#include <utility>

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectLifetime.h"
#include "dungeon/EffectType.h"
#include "dungeon/FireBallEffect.h"
#include "dungeon/SummonAttackEffect.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "engine/GameObject.h"
#include "shell/view/WidgetKit.h"

namespace View::EffectPrefabs {
namespace {

using Model::EffectType;

// The kinds drawn from a layout file of tweened sprites, and the seconds each plays before it goes: 0 for one
// that its owner removes (a gate, a turret, a flying ball).
constexpr std::pair<EffectType, float> Lives[]{{EffectType::Touch, 0.35f}, {EffectType::WitchAttack, 0.3f},
    {EffectType::SwordAttack, 0.25f}, {EffectType::PunchAttack, 0.3f}, {EffectType::DropCoin, 0.6f},
    {EffectType::MonsterStun, 1}, {EffectType::Rescue, 0.8f}, {EffectType::Turret1, 0}, {EffectType::Turret2, 0},
    {EffectType::Turret3, 0}, {EffectType::DuplicatorGate, 0}, {EffectType::BarrierGate, 0},
    {EffectType::CaptainRevive, 1}, {EffectType::Fireworks, 1.2f}, {EffectType::DamageTouchBonus, 0.8f},
    {EffectType::DefenceTouchBonus, 0.8f}, {EffectType::SpeedTouchBonus, 0.8f}, {EffectType::HandPointingEffect, 0},
    {EffectType::MonsterHit, 0.2f}, {EffectType::Upgrade, 0.8f}, {EffectType::Upgrade2, 1}, {EffectType::Rewards, 1},
    {EffectType::CaptainHPBonus, 0.8f}, {EffectType::Explosion, 0.45f}, {EffectType::FireBall, 0},
    {EffectType::Poison, 0.9f}, {EffectType::Weaken, 0.8f}, {EffectType::RuneUpgrade, 1},
    {EffectType::RuneUpgradeFake, 0.8f}, {EffectType::UniqueHeroAppeard, 1.5f},
    {EffectType::UniqueHeroAppeardInTower, 1.5f}, {EffectType::ShieldBearerGuard, 0.8f},
    {EffectType::SSClassMaterial, 0.8f}, {EffectType::SSClassAppear, 1.5f}, {EffectType::SSClassAppearInTower, 1.5f},
    {EffectType::LordOfTerrorStun, 1}, {EffectType::WitchAttack_High, 0.4f}, {EffectType::GreenDragonShield, 0},
    {EffectType::RedDragonSkill, 0.8f}, {EffectType::RedDragonSkillDead, 0.8f}, {EffectType::HighPriestHeal, 0.8f},
    {EffectType::BigFireball, 0}, {EffectType::BigExplosion, 0.6f}, {EffectType::BlueDragonSkill, 0.8f},
    {EffectType::BlueDragonSlowEffect, 0}, {EffectType::GoldDragonSKill, 0.8f}, {EffectType::GreenDragonSkill, 0.9f},
    {EffectType::BlueDragonSkill_Thunder, 0.5f}, {EffectType::StunLoop, 0}, {EffectType::CoinResearchFail, 0.8f},
    {EffectType::CoinResearchSuccess, 1}};

} // namespace

void Register()
{
    // A new kind needs a row in the table or its own call below the loop, or it gets no template
    // here. Of the 53 kinds, 51 have a row and two have their own call.
    for (const auto& entry : Lives) {
        const EffectType type = entry.first;
        const float life = entry.second;
        // The type and life are captured by value, so the callback does not depend on the loop's
        // variables.
        Layout::Register(Model::EffectResourcePath(type), [type, life](Engine::GameObject& root) {
            // With 0 no lifetime is added and something else must remove the effect. A Touch goes
            // after 0.35 seconds, while a FireBall stays until it lands and destroys itself.
            if (life > 0) {
                root.AddComponent<EffectLifetime>(life);
            }
            if (type == EffectType::FireBall || type == EffectType::BigFireball) {
                FireBallEffect::Equip(root);
            }
        });
    }
    WidgetKit::RegisterOnce(Model::EffectResourcePath(EffectType::SummonAttack), SummonAttackEffect::Equip);
    LevelClearCeremony::RegisterPrefab();
}

} // namespace View::EffectPrefabs
