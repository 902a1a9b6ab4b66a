#pragma once

#include <array>
#include <string>

#include "dungeon/BossMonsterModel.h"
#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Panel;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace UI

namespace View {

// The choice a killed boss offers: three different rewards, of which the first one pressed is paid. It lives
// outside the popup stack, under the scene's "UIPart", and goes when its closing tweens end.
class BossRewardsView final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/BossRewardsView";
    static constexpr const char* ParentName = "UIPart";
    static constexpr int FirstPanelDepth = 3750;
    static constexpr int PanelDepthStep = 50;
    static constexpr std::size_t SlotCount = Model::BossMonsterModel::RewardsPerClear;

    struct Slot {
        UI::Label* Name = nullptr;
        UI::Label* Quantity = nullptr;
        UI::Sprite* ItemImage = nullptr;
    };

    // What a slot shows of a reward; throws std::invalid_argument "Unknown Argument ..." for a value outside the
    // rewards.
    struct SlotLook {
        const char* nameKey;
        const char* quantityFormat;
        const char* atlas;
        const char* sprite;
    };
    static SlotLook LookOf(Model::BossRewardType type);

    // Opens a new view over the field; false (after logging why) when the template is not registered.
    static bool Show();
    static void RegisterPrefab();
    static int PanelDepth() { return m_panelDepth; }

    UI::Panel* m_Panel = nullptr;
    UI::Label* Title = nullptr;
    UI::TweenScale* Tween = nullptr;
    UI::TweenAlpha* TweenA = nullptr;
    std::array<Slot, SlotCount> m_slots{};

    void Slot1Button() { choose(0); }
    void Slot2Button() { choose(1); }
    void Slot3Button() { choose(2); }
    const Model::BossReward& Offer() const { return m_curReward; }
    bool IsClosing() const { return m_bIsClosing; }

protected:
    void Awake() override;
    void Start() override;

private:
    void choose(std::size_t slot);

    static inline int m_panelDepth = FirstPanelDepth;

    Model::BossReward m_curReward{SlotCount};
    bool m_bIsClosing = false;
    bool m_bRewarding = false;
};

} // namespace View
