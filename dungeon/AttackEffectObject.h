#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dungeon/HeroAttackEffect.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace UI {
class Sprite;
}

namespace View {

// The picture of a hero's shot ("Prefab/Stuffs/AttackEffect"): it aims the shot from the hero's attack anchor,
// flies it (HeroAttackEffect holds the flight) with its class's frames, and on landing shows the impact and
// runs the hit. The pictures are pooled with the flights: every ranged attack makes one.
class AttackEffectObject final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Stuffs/AttackEffect";
    // The atlases of the shots: the first classes' and those from 28 on.
    static constexpr const char* AtlasUI = "UI";
    static constexpr const char* AtlasUI2 = "UI2";
    static constexpr std::int32_t FirstClassOfUI2 = 28;

    struct Launch {
        std::int32_t heroClass = 0;
        std::int64_t damage = 0;
        // A hidden shot still flies and hits, without a picture or an impact.
        bool isActive = true;
        // The hero's attack-effect anchor: a child of the hero, itself a child of the battle field.
        const Engine::Transform* anchor = nullptr;
        bool isRightDirection = true;
        // What it flies at, in the same battle field.
        const Engine::Transform* target = nullptr;
        // The tower and the raid fly a shot at a steady speed made from the hero's reach; the dungeon's shot
        // (none) takes the class's flight time.
        std::optional<float> attackDistance;
        std::int32_t heroLevel = 0;
        // None: the dungeon monster takes the damage.
        Model::HeroAttackEffect::Handler attackHandler;
    };

    // Throws std::logic_error when the anchor, its hero or field, or the target is missing.
    static void Fire(Launch launch);
    // Registers the template when it is not registered yet.
    static void RegisterPrefab();

    bool IsFlying() const { return m_shot != nullptr; }
    const UI::Sprite& Picture() const { return *m_sprite; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static AttackEffectObject& idleOne(Engine::Transform& field);
    void show();
    void land(Model::HeroAttackEffect::Handler hit);

    UI::Sprite* m_sprite = nullptr;
    Model::HeroAttackEffect* m_shot = nullptr;
    std::int32_t m_class = 0;
    bool m_bIsActive = true;
    bool m_isOptimized = false;

    static std::vector<Engine::WeakRef<AttackEffectObject>> m_pool;
};

} // namespace View
