/*
 * Floats a word up from the monster with two tweens of equal length, one for the place and one for
 * the alpha. The word's object removes itself at the end.
 */
#include "dungeon/view/MonsterInstantEffect.h"

#include "dungeon/view/MonsterLabels.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"

namespace View {

void MonsterInstantEffect::Show(Engine::Transform& monster, const std::string& word)
{
    Engine::GameObject& object = monster.Owner().GetScene().CreateObject("ResistanceEffect");
    object.GetTransform().SetParent(&monster);
    MonsterLabels::Make(object, 26, "B3E5FC").SetText(word);
    auto& rise = object.AddComponent<UI::TweenPosition>();
    // The tween supplies the starting height, so no position is set beforehand.
    rise.From = {0, 120, 0};
    rise.To = {0, 200, 0};
    rise.SetDuration(LifeSeconds);
    rise.PlayForward();
    auto& fade = object.AddComponent<UI::TweenAlpha>();
    fade.From = 1;
    fade.To = 0;
    fade.SetDuration(LifeSeconds);
    // One of the two tweens is enough to destroy the object.
    fade.SetOnFinished([&object] { object.Destroy(); });
    fade.PlayForward();
}

} // namespace View
