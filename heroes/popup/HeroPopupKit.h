#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Label.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/SoundType.h"

namespace UI {
class Sprite;
}
namespace QMViewController {
class QMButton;
} // namespace QMViewController

namespace View {

class PopupBase;

// What the hero popups share: the portraits, making a popup, bars and labels written only when they change, the
// tutorial's state, sounds and effects; and, until their last users are layout files, the parts the sheets were
// built from by hand.
namespace HeroPopupKit {

// Dark brown ink on parchment, and the colours the popups' texts use.
constexpr UI::Colour Ink{0.243f, 0.165f, 0.137f, 1};
constexpr UI::Colour Caption{1, 1, 1, 1};
constexpr UI::Colour Muted{0.45f, 0.38f, 0.3f, 1};

constexpr const char* LargeFrameSprite = "ui_popup_frame_large";
constexpr const char* CloseButton = "ui_button_close";
constexpr const char* GemIcon = "ui_main_5";

// The class's portrait: store classes 0 .. 21 and SS classes 23 .. 30; the trim of the hero's tier goes
// around it (TierRing).
std::string Portrait(std::int32_t type);
// 0 normal, 1 enhanced, 2 unique.
std::string TierRing(int tier);

// Registers the template of a popup kind once; `build` fills the template's root.
void RegisterTemplate(PopupEnums::PopupType type, std::function<void(Engine::GameObject&)> build);
// Registers a list cell's template once.
void RegisterCell(const std::string& cellPath, std::function<void(Engine::GameObject&)> build);
// Makes a popup of the kind (registering nothing), added overlapping; null when the manager refused.
template <typename T> T* Create(PopupEnums::PopupType type)
{
    Engine::GameObject* object = PopupManager::instance().CreatePopup(type, PopupEnums::PopupAddType::Overlap);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The large sheet of a list popup: the frame of PopupPrefabs with the large parchment, a title label (a text
// key) and a close button that closes `popup`. Returns the animated body.
Engine::GameObject& MakeSheet(Engine::GameObject& root, int width, int height, const std::string& titleKey);
// Adds a close button at the sheet's top right that closes the popup on the root.
void AddCloseButton(Engine::GameObject& body, int width, int height, std::function<void()> onClose);

UI::Sprite& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite, float x, float y,
    int width, int height, int depth = 3);
// A label of one line (or wrapping at `width` when `wrap`), aligned within its `width`.
UI::Label& AddText(Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, float x,
    float y, int width, UI::Label::Alignment align = UI::Label::Alignment::Center, bool wrap = false);
// A label whose text is the key's text in the current language.
UI::Label& AddKeyText(Engine::GameObject& parent, const std::string& name, const std::string& key, int fontSize,
    const UI::Colour& colour, float x, float y, int width);
// A button with its picture and a caption label named "Caption" (empty); with `icon`, a currency icon sits at
// the caption's left. Without `onClick` the caller adds the button's action.
QMViewController::QMButton& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
    float x, float y, int width, int height, std::function<void()> onClick, const std::string& icon = "");
UI::Label& CaptionOf(QMViewController::QMButton& button);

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
