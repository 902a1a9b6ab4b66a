#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace UI

namespace View {

class HeroObject;
class HeroStateReadyForFight;

// A hero's class skill: the roll its fighting states ask for at their moments, the effects that happen inside the
// roll, the skill's text rising over the hero, the popping icon and the Necromancer's power-up labels.
class HeroSkill final : public Engine::Component {
public:
    static constexpr const char* Atlas = "Skills";
    static constexpr float TextHoldSeconds = 1.5f;
    static constexpr int NecromancerLimit = 100;
    static constexpr int BeastFighterEvery = 10;
    static constexpr int MaxAngelClones = 5;
    static constexpr int CloneSpread = 70;

    UI::TweenScale* Tween = nullptr;
    UI::TweenPosition* BonusTweenPos = nullptr;
    UI::TweenAlpha* BonusTweenAlpha = nullptr;
    UI::Label* BonusLabel = nullptr;
    UI::Sprite* Image = nullptr;
    Engine::GameObject* PowerUpLabel = nullptr;

    // The skill's objects under the hero's template.
    static HeroSkill& Build(Engine::GameObject& hero);
    // The key of the class's skill text, empty for a class that shows none.
    static std::string TextKey(std::int32_t type);
    // The class's icon in the skill atlas, empty for a class that pops none.
    static std::string IconName(std::int32_t type);

    // Each new life of the hero object.
    void Init(HeroObject& parent);
    // One roll for the hero whose fighting state this is; true when the skill fired.
    bool TrySkill(HeroStateReadyForFight& state);
    void Show();
    // The icon of that class's skill, outside a roll (the Priest's barriers).
    void ShowIcon(std::int32_t type);
    void showBonus(const std::string& text);
    void ShowPowerUpLabel(float delay);

    int SkillCounts() const { return m_skillCounts; }
    bool IsShowing() const;
    std::size_t PowerUpLabelCount() const;

private:
    bool applyClass(HeroStateReadyForFight& state, std::int32_t type);
    // Shows the class's text (unless shown already) and icon and counts the success.
    bool fired(std::int32_t type, bool withText = true);
    bool countOnly();
    void showText(std::int32_t type);
    void angelClones(HeroStateReadyForFight& state);
    void devilBomb(HeroStateReadyForFight& state);
    void weaken();
    void poison();
    void highPriestHeal(HeroStateReadyForFight& state);
    void stunMonster(float seconds, bool fromSSClassHero);
    Engine::GameObject* monster() const;

    void FinishBonusTween();
    void Finished();
    void endShow();
    Engine::Routine holdText();
    Engine::Routine powerUpAfter(float delay);

    HeroObject* m_parent = nullptr;
    Engine::Vector3 m_bonusLabelInitPos;
    // The class of the last roll, whose icon pops.
    std::int32_t m_class = -1;
    int m_skillCounts = 0;
    int m_activeCount = 0;
    // The beast fighter's calls, across every life of the object.
    int m_internalCount = 0;
    std::vector<Engine::WeakRef<Engine::GameObject>> m_powerUpLabels;
};

} // namespace View
