/*
 * Adds a label in the shared title font and depth to the given object and returns it, leaving the
 * text and the position to the caller.
 */
#include "dungeon/view/MonsterLabels.h"

#include "engine/GameObject.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Label.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {

UI::Label& MonsterLabels::Make(Engine::GameObject& object, int fontSize, const char* colourHex)
{
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontName(PopupPrefabs::TitleFont);
    label.SetFontSize(fontSize);
    label.SetColour(UI::Colour::FromHex(colourHex));
    label.SetDepth(40);
    return label;
}

} // namespace View
