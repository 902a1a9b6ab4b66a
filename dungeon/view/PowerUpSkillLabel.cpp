/*
 * Makes a short-lived word next to a model label and lets it animate itself away. CloneOf builds
 * the object from the model's parent, place and look, and puts the component on it; Start then
 * sets a rise and a fade going together, and the end of the fade destroys the object. Nobody else
 * has to keep or free it.
 */
#include "dungeon/view/PowerUpSkillLabel.h"

#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "platform/random/Random.h"

namespace View {

namespace {

constexpr float Rise = 50;
constexpr float Seconds = 0.8f;

} // namespace

Engine::GameObject& PowerUpSkillLabel::CloneOf(Engine::GameObject& model)
{
    Engine::Transform* parent = model.GetTransform().Parent();
    Engine::GameObject& object = model.GetScene().CreateObject("PowerUpSkillLabel");
    object.GetTransform().SetParent(parent);
    object.GetTransform().SetLocalPosition(model.GetTransform().LocalPosition());
    object.GetTransform().SetLocalScale({1, 1, 1});
    const UI::Label* look = model.GetComponent<UI::Label>();
    auto& text = object.AddComponent<UI::Label>();
    // A model without a label still yields a word, with the label's default look.
    if (look != nullptr) {
        text.SetFontSize(look->FontSize());
        text.SetColour(look->GetColour());
        text.SetDepth(look->Depth());
    }
    text.SetText(Model::TextManager::Instance().Get("HeroSkillPowerUp"));
    object.AddComponent<DynamicFontHelper>();
    object.AddComponent<PowerUpSkillLabel>();
    return object;
}

void PowerUpSkillLabel::Start()
{
    // With Jitter at 10, a word placed at x 120 starts somewhere from 110 to 130, so words that
    // follow closely do not fully cover each other.
    Engine::Vector3 at = GetTransform().LocalPosition();
    at.x += Platform::Random::Instance().Range(-Jitter, Jitter);
    GetTransform().SetLocalPosition(at);
    auto& rise = Owner().AddComponent<UI::TweenPosition>();
    rise.From = at;
    rise.To = at + Engine::Vector3{0, Rise, 0};
    rise.SetDuration(Seconds);
    auto& fade = Owner().AddComponent<UI::TweenAlpha>();
    fade.From = 1;
    fade.To = 0;
    fade.SetDuration(Seconds);
    // Both tweens last Seconds, so the fade's end also marks the end of the rise.
    fade.SetOnFinished([this] { Finished(); });
    rise.PlayForward();
    fade.PlayForward();
}

void PowerUpSkillLabel::Finished()
{
    Owner().Destroy();
}

} // namespace View
