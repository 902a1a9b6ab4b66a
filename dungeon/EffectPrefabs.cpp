#include "dungeon/EffectPrefabs.h"

#include <string>
#include <vector>

#include "dungeon/EffectLifetime.h"
#include "dungeon/EffectType.h"
#include "dungeon/FireBallEffect.h"
#include "dungeon/SummonAttackEffect.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "shell/view/WidgetKit.h"

namespace View::EffectPrefabs {
namespace {

using Model::EffectType;

// One sprite of an effect: where it sits, how it grows, fades and drifts over the tween, which starts after
// `delay` and lasts the rest of the effect's life.
struct Piece {
    const char* sprite;
    const char* tint;
    float x = 0;
    float y = 0;
    float scaleFrom = 1;
    float scaleTo = 1;
    float alphaFrom = 1;
    float alphaTo = 1;
    float driftX = 0;
    float driftY = 0;
    float delay = 0;
};

// Seconds the effect plays before it goes; 0 for one that its owner removes (a gate, a turret, a flying ball).
struct Look {
    EffectType type;
    float life;
    std::vector<Piece> pieces;
};

// Tweens for a piece that does not stay as it is, lasting `seconds`; a piece of a lasting effect grows into
// place over a fixed short time.
void animate(Engine::GameObject& object, const Piece& piece, float seconds)
{
    const auto start = [&piece, seconds](UI::Tweener& tween) {
        tween.SetDelay(piece.delay);
        tween.SetDuration(seconds);
        tween.PlayForward();
    };
    if (piece.scaleFrom != piece.scaleTo) {
        auto& tween = object.AddComponent<UI::TweenScale>();
        tween.From = {piece.scaleFrom, piece.scaleFrom, 1};
        tween.To = {piece.scaleTo, piece.scaleTo, 1};
        start(tween);
    }
    if (piece.alphaFrom != piece.alphaTo) {
        auto& tween = object.AddComponent<UI::TweenAlpha>();
        tween.From = piece.alphaFrom;
        tween.To = piece.alphaTo;
        start(tween);
    }
    if (piece.driftX != 0 || piece.driftY != 0) {
        auto& tween = object.AddComponent<UI::TweenPosition>();
        tween.From = {piece.x, piece.y, 0};
        tween.To = {piece.x + piece.driftX, piece.y + piece.driftY, 0};
        start(tween);
    }
}

constexpr float GrowInSeconds = 0.25f;

void build(Engine::GameObject& root, const Look& look)
{
    for (const Piece& piece : look.pieces) {
        Engine::GameObject& object = root.GetScene().CreateObject(piece.sprite);
        object.GetTransform().SetParent(&root.GetTransform());
        object.GetTransform().SetLocalPosition({piece.x, piece.y, 0});
        object.GetTransform().SetLocalScale({piece.scaleFrom, piece.scaleFrom, 1});
        auto& sprite = object.AddComponent<UI::Sprite>();
        sprite.SetAtlas(Atlas);
        sprite.SetSpriteName(piece.sprite);
        sprite.MakePixelPerfect();
        UI::Colour tint = UI::Colour::FromHex(piece.tint);
        tint.a = piece.alphaFrom;
        sprite.SetColour(tint);
        animate(object, piece, look.life > 0 ? look.life - piece.delay : GrowInSeconds);
    }
    if (look.life > 0) {
        root.AddComponent<EffectLifetime>(look.life);
    }
}

// Colours of the palette the effects are tinted with.
constexpr const char* White = "FFFFFF";
constexpr const char* Gold = "F2C230";
constexpr const char* Fire = "FF8A2A";
constexpr const char* Heal = "7CD65A";
constexpr const char* Magic = "C9A8FF";
constexpr const char* Soul = "9B6BDB";
constexpr const char* Ice = "7FD8FF";
constexpr const char* Danger = "E0533D";
constexpr const char* Smoke = "A8A8A8";

// A burst of `count` copies of a sprite flying out from the centre by `reach`.
std::vector<Piece> burst(const char* sprite, const char* tint, int count, float reach, float scale, float delay = 0)
{
    static constexpr float Directions[8][2]{
        {1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
    std::vector<Piece> pieces;
    for (int i = 0; i < count; ++i) {
        const float* d = Directions[(i * 8 / count) % 8];
        pieces.push_back({sprite, tint, 0, 0, scale, scale * 0.6f, 1, 0, d[0] * reach, d[1] * reach, delay});
    }
    return pieces;
}

std::vector<Piece> join(std::vector<Piece> a, const std::vector<Piece>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Look> looks()
{
    const Piece glowFade{"fx_glow", White, 0, 0, 0.5f, 1.2f, 0.9f, 0};
    const auto glow = [&glowFade](const char* tint, float scale = 1) {
        Piece piece = glowFade;
        piece.tint = tint;
        piece.scaleFrom *= scale;
        piece.scaleTo *= scale;
        return piece;
    };
    const auto ring = [](const char* tint, float from, float to) {
        return Piece{"fx_ring", tint, 0, 0, from, to, 1, 0};
    };
    const Piece stunStars[3]{{"fx_star", Gold, -34, 0, 0.8f, 0.8f, 1, 0, 0, 6},
        {"fx_star", Gold, 0, 12, 0.8f, 0.8f, 1, 0, 0, 6}, {"fx_star", Gold, 34, 0, 0.8f, 0.8f, 1, 0, 0, 6}};
    const std::vector<Piece> stars(std::begin(stunStars), std::end(stunStars));
    const auto beam = [](const char* tint) { return Piece{"fx_beam", tint, 0, 110, 0.6f, 1, 0.3f, 0}; };

    return {
        {EffectType::Touch, 0.35f, {ring("FFF3C4", 0.2f, 0.7f), {"fx_spark", White, 0, 0, 0.4f, 0.2f, 1, 0}}},
        {EffectType::WitchAttack, 0.3f, {glow(Magic, 0.6f), {"fx_spark", Magic, 0, 0, 0.3f, 0.6f, 1, 0}}},
        {EffectType::SwordAttack, 0.25f, {{"fx_slash", White, 0, 0, 0.8f, 1.1f, 1, 0}}},
        {EffectType::PunchAttack, 0.3f, {ring("FFB74D", 0.2f, 0.6f), {"fx_spark", "FFB74D", 0, 0, 0.4f, 0.8f, 1, 0}}},
        {EffectType::DropCoin, 0.6f, {{"fx_coin", White, 0, 0, 1, 1, 1, 0, 0, 50}}},
        {EffectType::MonsterStun, 1.0f, stars},
        {EffectType::Rescue, 0.8f, {glow(Heal), {"fx_cross", White, 0, 0, 0.8f, 1, 1, 0, 0, 60}}},
        {EffectType::Turret1, 0, {{"fx_turret", White, 0, 0, 0.6f, 1}}},
        {EffectType::Turret2, 0, {{"fx_turret", "BFDFFF", 0, 0, 0.6f, 1.1f}}},
        {EffectType::Turret3, 0, {{"fx_turret", "FFE27A", 0, 0, 0.6f, 1.2f}}},
        {EffectType::DuplicatorGate, 0,
            {{"fx_glow", Ice, 0, 0, 1.6f, 1.6f, 0.6f, 0.6f}, {"fx_gate", Ice, 0, 0, 0.5f, 1}}},
        {EffectType::BarrierGate, 0,
            {{"fx_glow", Gold, 0, 0, 1.6f, 1.6f, 0.6f, 0.6f}, {"fx_gate", "FFE27A", 0, 0, 0.5f, 1}}},
        {EffectType::CaptainRevive, 1.0f, {beam(Gold), {"fx_cross", White, 0, 40, 1, 1.2f, 1, 0, 0, 60}}},
        {EffectType::Fireworks, 1.2f,
            join(join(burst("fx_spark", Danger, 6, 90, 0.4f), burst("fx_spark", Ice, 6, 120, 0.35f, 0.3f)),
                burst("fx_star", White, 8, 150, 0.8f, 0.5f))},
        {EffectType::DamageTouchBonus, 0.8f, {glow(Danger), {"fx_arrow_up", White, 0, 0, 0.8f, 1, 1, 0, 0, 50}}},
        {EffectType::DefenceTouchBonus, 0.8f,
            {glow(Ice), {"fx_shield", White, 0, 0, 0.5f, 0.7f, 1, 0},
                {"fx_arrow_up", White, 36, 0, 0.6f, 0.7f, 1, 0, 0, 40}}},
        {EffectType::SpeedTouchBonus, 0.8f,
            {glow(Heal), {"fx_arrow_up", White, -20, 0, 0.7f, 0.8f, 1, 0, 0, 60},
                {"fx_arrow_up", White, 20, -20, 0.7f, 0.8f, 1, 0, 0, 70, 0.15f}}},
        {EffectType::HandPointingEffect, 0, {{"fx_hand", White, 0, 40, 0.8f, 1}}},
        {EffectType::MonsterHit, 0.2f, {{"fx_spark", White, 0, 0, 0.3f, 0.6f, 1, 0}}},
        {EffectType::Upgrade, 0.8f, {ring(Heal, 0.3f, 1.2f), {"fx_arrow_up", White, 0, 0, 1, 1, 1, 0, 0, 70}}},
        {EffectType::Upgrade2, 1.0f,
            join({ring(Gold, 0.3f, 1.4f), {"fx_arrow_up", White, 0, 0, 1.2f, 1.2f, 1, 0, 0, 80}},
                burst("fx_star", White, 6, 90, 0.8f))},
        {EffectType::Rewards, 1.0f, join({glow(Gold, 1.5f)}, burst("fx_coin", White, 8, 110, 1))},
        {EffectType::CaptainHPBonus, 0.8f, {glow(Heal), {"fx_cross", White, 0, 0, 0.8f, 1.1f, 1, 0, 0, 50}}},
        {EffectType::Explosion, 0.45f,
            {{"fx_puff", Smoke, 0, 10, 0.5f, 1, 0.8f, 0, 0, 30}, {"fx_explosion", White, 0, 0, 0.4f, 1, 1, 0}}},
        {EffectType::FireBall, 0, {{"fx_glow", Fire, 0, 0, 0.8f, 0.8f, 0.8f, 0.8f}, {"fx_fireball", White}}},
        {EffectType::Poison, 0.9f,
            {{"fx_bubble", White, -20, 0, 0.6f, 1, 1, 0, -6, 70},
                {"fx_bubble", White, 10, 0, 0.8f, 1.2f, 1, 0, 4, 90, 0.15f},
                {"fx_bubble", White, 28, 0, 0.5f, 0.8f, 1, 0, 6, 60, 0.3f}}},
        {EffectType::Weaken, 0.8f, {glow(Soul), {"fx_arrow_down", White, 0, 40, 1, 1, 1, 0, 0, -60}}},
        {EffectType::RuneUpgrade, 1.0f, {glow(Soul, 1.5f), {"fx_rune", Soul, 0, 0, 0.6f, 1.1f, 1, 0}}},
        {EffectType::RuneUpgradeFake, 0.8f,
            {{"fx_rune", Smoke, 0, 0, 0.8f, 0.9f, 1, 0}, {"fx_puff", Smoke, 0, 0, 0.6f, 1, 0.8f, 0}}},
        {EffectType::UniqueHeroAppeard, 1.5f, join({beam(Gold)}, burst("fx_star", White, 6, 120, 1, 0.3f))},
        {EffectType::UniqueHeroAppeardInTower, 1.5f, join({beam(Gold)}, burst("fx_star", White, 6, 120, 1, 0.3f))},
        {EffectType::ShieldBearerGuard, 0.8f, {{"fx_shield", White, 0, 0, 0.6f, 1, 0.9f, 0}}},
        {EffectType::SSClassMaterial, 0.8f, join({glow(Soul)}, burst("fx_star", Magic, 4, 60, 0.7f))},
        {EffectType::SSClassAppear, 1.5f, {beam(Soul), ring(Soul, 0.4f, 1.8f)}},
        {EffectType::SSClassAppearInTower, 1.5f, {beam(Soul), ring(Soul, 0.4f, 1.8f)}},
        {EffectType::LordOfTerrorStun, 1.0f,
            join({ring(Danger, 0.5f, 1.2f)},
                {{"fx_star", Danger, -30, 20, 0.8f, 0.8f, 1, 0}, {"fx_star", Danger, 30, 20, 0.8f, 0.8f, 1, 0}})},
        {EffectType::WitchAttack_High, 0.4f,
            {glow(Magic), ring(Magic, 0.2f, 0.8f), {"fx_spark", Magic, 0, 0, 0.5f, 1, 1, 0}}},
        {EffectType::GreenDragonShield, 0,
            {{"fx_glow", Heal, 0, 0, 2.2f, 2.2f, 0.5f, 0.5f}, {"fx_ring", Heal, 0, 0, 0.8f, 1.6f}}},
        {EffectType::RedDragonSkill, 0.8f, {glow(Danger, 1.5f), {"fx_explosion", Danger, 0, 0, 0.5f, 1.3f, 1, 0}}},
        {EffectType::RedDragonSkillDead, 0.8f,
            {{"fx_puff", Smoke, 0, 20, 0.8f, 1.6f, 0.8f, 0, 0, 40}, {"fx_explosion", White, 0, 0, 0.6f, 1.6f, 1, 0}}},
        {EffectType::HighPriestHeal, 0.8f,
            {glow(Gold), {"fx_beam", Gold, 0, 60, 0.4f, 0.5f, 0.8f, 0},
                {"fx_cross", White, 0, 0, 0.8f, 1, 1, 0, 0, 40}}},
        {EffectType::BigFireball, 0,
            {{"fx_glow", Fire, 0, 0, 1.8f, 1.8f, 0.8f, 0.8f}, {"fx_fireball", White, 0, 0, 2, 2}}},
        {EffectType::BigExplosion, 0.6f,
            {{"fx_puff", Smoke, 0, 20, 1, 2.4f, 0.8f, 0, 0, 60}, {"fx_explosion", White, 0, 0, 0.8f, 2, 1, 0}}},
        {EffectType::BlueDragonSkill, 0.8f, {ring(Ice, 0.4f, 1.4f), {"fx_snowflake", White, 0, 0, 0.6f, 1.2f, 1, 0}}},
        {EffectType::BlueDragonSlowEffect, 0, {{"fx_snowflake", White, 0, 0, 0.3f, 0.6f, 0.8f, 0.8f}}},
        {EffectType::GoldDragonSKill, 0.8f,
            join({{"fx_spark", Gold, 0, 0, 0.6f, 1.2f, 1, 0}}, burst("fx_coin", White, 6, 90, 1))},
        {EffectType::GreenDragonSkill, 0.9f, join({ring(Heal, 0.4f, 1.4f)}, burst("fx_bubble", White, 6, 80, 0.8f))},
        {EffectType::BlueDragonSkill_Thunder, 0.5f, {glow(Ice, 1.4f), {"fx_bolt", White, 0, 90, 1, 1, 1, 0}}},
        {EffectType::StunLoop, 0, stars},
        {EffectType::CoinResearchFail, 0.8f, {{"fx_puff", Smoke, 0, 0, 0.6f, 1.2f, 1, 0, 0, 20}}},
        {EffectType::CoinResearchSuccess, 1.0f,
            join({{"fx_spark", Gold, 0, 0, 0.5f, 1, 1, 0}, {"fx_coin", White, 0, 0, 1.2f, 1.6f, 1, 0, 0, 40}},
                burst("fx_star", White, 6, 100, 0.8f))},
    };
}

} // namespace

void Register()
{
    for (const Look& look : looks()) {
        const EffectType type = look.type;
        WidgetKit::RegisterOnce(Model::EffectResourcePath(type), [look](Engine::GameObject& root) {
            build(root, look);
            if (look.type == EffectType::FireBall || look.type == EffectType::BigFireball) {
                FireBallEffect::Equip(root);
            }
        });
    }
    WidgetKit::RegisterOnce(Model::EffectResourcePath(EffectType::SummonAttack), SummonAttackEffect::Equip);
    LevelClearCeremony::RegisterPrefab();
}

} // namespace View::EffectPrefabs
