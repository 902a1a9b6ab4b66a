#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}

namespace View {

class HeroHappinessIndicator;

// The wallet over the town: gold, fame, gems and soul stones, redrawn at most every 0.1 s, each label only when
// its value changed; the goods-information buttons; the flying gems of a cleared level; and the decoration
// indicator below the wallet.
class ResourcePanel : public Engine::Component {
public:
    static constexpr float RefreshSeconds = 0.1f;
    static constexpr const char* CounterFormat = "{0:#,##0}";

    UI::Label* GoldLabel = nullptr;
    UI::Label* FameLabel = nullptr;
    UI::Label* MagicStoneLabel = nullptr;
    UI::Label* SoulStoneLabel = nullptr;
    Engine::GameObject* MagicStonIcon = nullptr;
    HeroHappinessIndicator* DecorationPointIndicator = nullptr;

    static ResourcePanel* Instance() { return m_instance; }

    void UpdateResource();
    void NotiNotEnoughIfNeeded(bool show);
    // The level-clear ceremony's gems: each moves under this panel, at the same place on screen, and flies to
    // the gem counter. `pad` is not read.
    void ThrowMagicStones(int pad, std::vector<Engine::GameObject*>& items);

    void GoldButton() { openGoodsInfo(); }
    void MagicstoneButton() { openGoodsInfo(); }
    void FameButton() { openGoodsInfo(); }
    void SoulstoneButton() { openGoodsInfo(); }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void rewrite(UI::Label* label, std::int64_t value, std::int64_t& before);
    static void openGoodsInfo();

    static inline ResourcePanel* m_instance = nullptr;
    float updateTiming = 0;
    std::int64_t befGold = -1;
    std::int64_t befFame = -1;
    std::int64_t befGem = -1;
    std::int64_t befSoul = -1;
    // A bought road level is paid at once.
    QMModel::Connection m_roadUpgraded;
};

} // namespace View
