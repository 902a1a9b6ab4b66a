#include "heroes/popup/PieceExchangeResult.h"

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

// Above every popup.
constexpr int ResultRenderOrder = PopupManager::FirstPanelDepth + 2000;
constexpr float AppearSeconds = 0.2f;
constexpr float Rise = 140;

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    root.AddComponent<UI::Panel>().SetRenderOrder(ResultRenderOrder);
    auto& result = root.AddComponent<PieceExchangeResult>();
    Engine::GameObject& body = PopupPrefabs::Child(root, "Body");
    body.AddComponent<UI::Widget>().SetDimensions(760, 84);
    result.tweenAppear = &body.AddComponent<UI::TweenScale>();
    result.tweenPos = &body.AddComponent<UI::TweenPosition>();
    result.tweenAlpha = &body.AddComponent<UI::TweenAlpha>();
    AddSprite(body, "Ribbon", "ui_level_badge", 0, 0, 760, 84, 2);
    result.Result = &AddText(body, "Result", 26, Caption, 0, 2, 720, UI::Label::Alignment::Center, true);
}

} // namespace

void PieceExchangeResult::RegisterTemplate()
{
    if (Engine::Resources::LoadPrefab(PrefabPath) == nullptr) {
        Engine::Resources::RegisterPrefab(PrefabPath, build);
    }
}

void PieceExchangeResult::Show(const std::string& text)
{
    PopupManager& manager = PopupManager::instance();
    Engine::GameObject& object
        = Engine::Resources::LoadPrefab(PrefabPath)
              ->Instantiate(manager.PopupParent != nullptr ? &manager.PopupParent->GetTransform() : nullptr);
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.GetTransform().SetLocalPosition({0, 0, 0});
    auto* result = object.GetComponent<PieceExchangeResult>();
    result->Result->SetText(text);
    result->tweenPos->SetEnabled(false);
    result->tweenAlpha->SetEnabled(false);
    result->tweenAppear->From = {0.6f, 0.6f, 1};
    result->tweenAppear->To = {1, 1, 1};
    result->tweenAppear->SetDuration(AppearSeconds);
    result->tweenAppear->SetIgnoreTimeScale(true);
    result->tweenAppear->SetOnFinished([result] { result->FinishAppear(); });
    result->tweenAppear->PlayForward();
}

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
    tweenAlpha->SetOnFinished([this] { Finished(); });
    tweenPos->PlayForward();
    tweenAlpha->PlayForward();
    HeroPopupKit::SetShown(&Result->Owner(), true);
}

void PieceExchangeResult::Finished()
{
    Owner().Destroy();
}

} // namespace View
