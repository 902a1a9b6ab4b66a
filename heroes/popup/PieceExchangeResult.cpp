/*
 * Shows a message that animates itself and then destroys its own object. Show creates the object,
 * sets the text and starts the scale tween; its end calls FinishAppear, which starts the rise and
 * the fade together, and the end of the fade calls Finished. The tweens ignore the time scale, so
 * the message also plays out while the game is paused or slowed.
 */
#include "heroes/popup/PieceExchangeResult.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

// Above every popup.
constexpr int ResultRenderOrder = PopupManager::FirstPanelDepth + 2000;
constexpr float AppearSeconds = 0.2f;
// Distance the plate climbs while it fades, in the layout's local units.
constexpr float Rise = 140;

} // namespace

void PieceExchangeResult::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) {
        root.AddComponent<UI::Panel>().SetRenderOrder(ResultRenderOrder);
        root.AddComponent<PieceExchangeResult>();
    });
}

// Each call makes its own object, so messages don't replace one another. The fields used here are
// bound in Awake, which therefore has to run as part of Instantiate.
void PieceExchangeResult::Show(const std::string& text)
{
    PopupManager& manager = PopupManager::instance();
    Engine::GameObject& object
        = Engine::Resources::LoadPrefab(PrefabPath)
              ->Instantiate(manager.PopupParent != nullptr ? &manager.PopupParent->GetTransform() : nullptr);
    // Resets the placement, so the message starts from the centre of its parent at full scale.
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.GetTransform().SetLocalPosition({0, 0, 0});
    auto* result = object.GetComponent<PieceExchangeResult>();
    result->Result->SetText(text);
    // The rise and the fade are held back until the plate has grown to full size.
    result->tweenPos->SetEnabled(false);
    result->tweenAlpha->SetEnabled(false);
    // Grows from 60% to full size in 0.2 seconds; with the 1.2 seconds of rise and fade, a message
    // lasts about 1.4 seconds.
    result->tweenAppear->From = {0.6f, 0.6f, 1};
    result->tweenAppear->To = {1, 1, 1};
    result->tweenAppear->SetDuration(AppearSeconds);
    result->tweenAppear->SetIgnoreTimeScale(true);
    result->tweenAppear->SetOnFinished([result] { result->FinishAppear(); });
    result->tweenAppear->PlayForward();
}

void PieceExchangeResult::Awake()
{
    // The plate's three tweens are set up as it shows.
    Engine::GameObject& body = UI::Layout::Bind<UI::Widget>(*this, "Body").Owner();
    tweenAppear = &body.AddComponent<UI::TweenScale>();
    tweenPos = &body.AddComponent<UI::TweenPosition>();
    tweenAlpha = &body.AddComponent<UI::TweenAlpha>();
    Result = &UI::Layout::Bind<UI::Label>(*this, "Body/Result");
}

// Second stage, run by the scale tween's end: moves the plate from 0 to 140 while its alpha goes
// from 1 to 0.
void PieceExchangeResult::FinishAppear()
{
    tweenPos->From = {0, 0, 0};
    tweenPos->To = {0, Rise, 0};
    tweenAlpha->From = 1;
    tweenAlpha->To = 0;
    for (UI::Tweener* tween : {static_cast<UI::Tweener*>(tweenPos), static_cast<UI::Tweener*>(tweenAlpha)}) {
        tween->SetEnabled(true);
        tween->SetDuration(RiseSeconds);
        tween->SetIgnoreTimeScale(true);
    }
    // Only the fade carries the ending; the rise has the same duration, so it is not cut short by
    // the removal. Set before the tween plays.
    tweenAlpha->SetOnFinished([this] { Finished(); });
    tweenPos->PlayForward();
    tweenAlpha->PlayForward();
    HeroPopupKit::SetShown(&Result->Owner(), true);
}

void PieceExchangeResult::Finished()
{
    // Takes the whole message with it, tweens included; nothing may use the component afterwards.
    Owner().Destroy();
}

} // namespace View
