#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/SoundType.h"

namespace UI {
class Sprite;
}

namespace View {

// What the hero popups share: the portraits, making a popup, bars and labels written only when they change, the
// tutorial's state, sounds and effects.
namespace HeroPopupKit {

// The class's portrait: store classes 0 .. 21 and SS classes 23 .. 30; the trim of the hero's tier goes
// around it (TierRing).
std::string Portrait(std::int32_t type);
// 0 normal, 1 enhanced, 2 unique.
std::string TierRing(int tier);

// Makes a popup of the kind (registering nothing), added overlapping; null when the manager refused.
template <typename T> T* Create(PopupEnums::PopupType type)
{
    Engine::GameObject* object = PopupManager::instance().CreatePopup(type, PopupEnums::PopupAddType::Overlap);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A layout's bar: its frame and the fill that shows a ratio from the left.
struct Bar {
    UI::Sprite* Frame = nullptr;
    UI::Sprite* Fill = nullptr;
    void SetRatio(float ratio) const;
    float Ratio() const;
    void SetVisible(bool shown) const;
};
// held / price within [0, 1]; a price of 0 or less (nothing left to pay for) is a full bar.
float BarRatio(std::int64_t held, std::int64_t price);

inline std::string Format(std::string_view pattern, std::initializer_list<Platform::FormatArg> args = {})
{
    return Platform::StringFormat::Format(pattern, args);
}

// Writes the text only when it differs from what the label shows.
void SetText(UI::Label* label, const std::string& text);
void SetShown(Engine::GameObject* object, bool shown);
void SetShown(const UI::Label* label, bool shown);

// The tutorial's saved state and its store-upgrade step.
constexpr int TutorialPieceUpgrade = 19;
int TutorialState();
// The tutorial still runs.
bool InTutorial();

// A sound at a volume, not looped.
void PlaySound(SoundType sound, float volume);
// A dungeon effect (IHeroPopupEffectsLink's numbers) at a popup's object, when the popup has that object.
void PlayEffect(int effect, Engine::GameObject* at);

} // namespace HeroPopupKit
} // namespace View
