#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Engine {
class Transform;
}
namespace UI {
class Label;
class Sprite;
class TweenPosition;
} // namespace UI

namespace View {

// What a floating reward number shows.
enum class EarnedReward { GoldAndFame, Key, SoulStone, Ticket };

// A floating reward number that rises from the monster and goes: gold and fame of a kill, or a key, a soul stone
// or a raid ticket, which rise higher.
class EarnGoldEffect : public Engine::Component {
public:
    static constexpr float RiseHeight = 80;
    static constexpr float ExtraRise = 100;
    static constexpr float RiseSeconds = 1.2f;
    static constexpr const char* PrefabPath = "Prefab/Stuffs/EarnGoldEffect";

    UI::Sprite* GoldIcon = nullptr;
    UI::Sprite* FameIcon = nullptr;
    UI::Label* Gold = nullptr;
    UI::Label* Fame = nullptr;
    UI::TweenPosition* Tween = nullptr;

    // A number under `parent`, filled for `kind` and rising.
    static EarnGoldEffect& Make(Engine::Transform& parent, EarnedReward kind, std::int64_t amount, std::int64_t fame);

    static void RegisterPrefab();

    void Setup(std::int64_t gold, std::int64_t fame);
    void SetupForKey(std::int64_t amount);
    void SetupForSoulStone(std::int64_t amount);
    void SetupForTicket(std::int64_t amount);

protected:
    void Awake() override;

private:
    void setupSingle(const char* icon, std::int64_t amount);
};

} // namespace View
