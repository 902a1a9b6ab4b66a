/*
 * Small helpers the hero popups draw and play through. Label and visibility writes compare with
 * the present state first, so code that runs every step can call them freely, and null objects are
 * passed over.
 */
#include "heroes/popup/HeroPopupKit.h"

#include <algorithm>

#include "data/CommonStatus.h"
#include "engine/ui/Sprite.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "shell/sound/SoundManager.h"

namespace View::HeroPopupKit {

std::string Portrait(std::int32_t type)
{
    return "ui_hero_portrait_" + std::to_string(type);
}

std::string TierRing(int tier)
{
    // Clamping keeps the name within the three rings: tier 5 gives ring 2 and tier -1 gives ring
    // 0.
    return "ui_portrait_ring_" + std::to_string(std::clamp(tier, 0, 2));
}

void Bar::SetRatio(float ratio) const
{
    Fill->SetFillAmount(ratio);
}

float Bar::Ratio() const
{
    return Fill->FillAmount();
}

// Only the fill is switched; the frame stays as it is.
void Bar::SetVisible(bool shown) const
{
    SetShown(&Fill->Owner(), shown);
}

float BarRatio(std::int64_t held, std::int64_t price)
{
    if (price <= 0) {
        return 1.0f;
    }
    // 30 held of 120 gives 0.25, and 150 of 120 is cut to 1. The division is done in double
    // because large 64-bit amounts would lose digits as float.
    return static_cast<float>(std::clamp(static_cast<double>(held) / static_cast<double>(price), 0.0, 1.0));
}

void SetText(UI::Label* label, const std::string& text)
{
    if (label != nullptr && label->Text() != text) {
        label->SetText(text);
    }
}

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void SetShown(const UI::Label* label, bool shown)
{
    if (label != nullptr) {
        SetShown(&label->Owner(), shown);
    }
}

int TutorialState()
{
    return Model::CommonStatus::Instance().TutorialState();
}

bool InTutorial()
{
    return TutorialState() < Model::CommonStatus::TutorialFinishedState;
}

void PlaySound(SoundType sound, float volume)
{
    // Without a sound manager the call is silently dropped.
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlaySound(sound, volume, false);
    }
}

void PlayEffect(int effect, Engine::GameObject* at)
{
    if (at != nullptr) {
        HeroPopupEffectsLink->PlayEffect(effect, *at);
    }
}

} // namespace View::HeroPopupKit
