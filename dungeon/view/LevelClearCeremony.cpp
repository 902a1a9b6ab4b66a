/*
 * Runs the floor-clear banner and the gem it throws. Show leaves the floor and the reward in
 * statics and makes the effect; Awake then binds the template's children, and Start fills the
 * labels from the statics and starts the routines. One routine ends the banner after its life, the
 * other pops the gem out and hands it to the resource panel. From then on the gem moves by its own
 * component once it has a destination, independent of the banner's end.
 */
#include "dungeon/view/LevelClearCeremony.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/text/LanguageFreeText.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/DungeonMode.h"
#include "dungeon/EffectManager.h"
#include "dungeon/EffectType.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "town/panel/ResourcePanel.h"

namespace View {
namespace {

// Below this time scale the game counts as paused.
constexpr float PausedTimeScale = 0.1f;

// The glows swell wider than they grow tall, which the theme's even scale tweens cannot say.
void swell(Engine::GameObject& glow, float scale, float seconds)
{
    auto& grow = glow.AddComponent<UI::TweenScale>();
    // For scale 2.4 the width grows from 1.44 to 3.36 and the height from 0.96 to 1.68.
    grow.From = {scale * 0.6f, scale * 0.4f, 1};
    grow.To = {scale * 1.4f, scale * 0.7f, 1};
    grow.SetDuration(seconds);
    grow.PlayForward();
}

// Normal mode and a value outside the listed modes both end at the touch gold line.
const char* modeLineKey()
{
    switch (static_cast<Model::DungeonMode>(Model::CommonStatus::Instance().CurrentDungeonMode())) {
    case Model::DungeonMode::Hell:
        return "DungeonDiffHell";
    case Model::DungeonMode::Hard:
        return "DungeonDiffHard";
    case Model::DungeonMode::Normal:
        break;
    }
    return "LevelClearTouchGold";
}

} // namespace

void LevelClearCeremony::Show(int clearLevel, int rewardGemAmount)
{
    // Set before the effect is made, because Start reads both from here.
    ClearLevel = clearLevel;
    RewardGemAmount = rewardGemAmount;
    Engine::GameObject* panel = Engine::FindObjectByName(ParentName);
    EffectManager::MakeEffect(
        Model::EffectType::LevelClearCeremony, panel != nullptr ? &panel->GetTransform() : nullptr);
}

void LevelClearCeremony::RegisterPrefab()
{
    Layout::Register(Model::EffectResourcePath(Model::EffectType::LevelClearCeremony),
        [](Engine::GameObject& root) { root.AddComponent<LevelClearCeremony>(); });
}

void LevelClearCeremony::Awake()
{
    using UI::Layout::Bind;
    particle1 = &Bind<UI::Sprite>(*this, "particle1").Owner();
    swell(*particle1, 2.4f, 1.2f);
    particle2 = &Bind<UI::Sprite>(*this, "particle2").Owner();
    swell(*particle2, 1.6f, 0.8f);
    Title = &Bind<UI::Sprite>(*this, "Title").Owner();
    LevelLabel = &Bind<UI::Label>(*this, "Title/LevelLabel");
    RewardGem = &Bind<UI::Label>(*this, "Title/RewardGem");
    TouchGoldBonus = &Bind<UI::Label>(*this, "TouchGoldBonus");
    // The gem is held weakly, since it can be destroyed on its own while the banner lives on.
    Engine::GameObject& gem = Bind<UI::TweenPosition>(*this, "Gem").Owner();
    gem.AddComponent<LevelClearThrownGem>();
    Gem = Engine::WeakRef<Engine::GameObject>(&gem);
}

void LevelClearCeremony::Start()
{
    LevelLabel->SetText(Model::LanguageFreeText("LevelClearGem").Get({static_cast<std::int64_t>(ClearLevel)}));
    RewardGem->SetText(Model::LanguageFreeText("LevelClearMsg").Get({static_cast<std::int64_t>(RewardGemAmount)}));
    gemWasActivated = false;
    isAlive = true;
    StartRoutine(life());
    // Without a reward the gem stays hidden for good: throwGem, which would show it, is not
    // started.
    if (RewardGemAmount != 0) {
        if (Engine::GameObject* gem = Gem.Get()) {
            gem->SetActive(false);
        }
        StartRoutine(throwGem());
    } else if (Engine::GameObject* gem = Gem.Get()) {
        gem->SetActive(false);
    }
    TouchGoldBonus->SetText(Model::LanguageFreeText(modeLineKey()).Get());
}

Engine::Routine LevelClearCeremony::life()
{
    co_await Engine::WaitForSeconds(LifeSeconds);
    // Cleared before the destroy, so a LateUpdate that still comes leaves the dying banner alone.
    isAlive = false;
    Owner().Destroy();
}

Engine::Routine LevelClearCeremony::throwGem()
{
    co_await Engine::WaitForSeconds(GemShowSeconds);
    if (Engine::GameObject* gem = Gem.Get()) {
        gem->SetActive(true);
        if (auto* hop = gem->GetComponent<UI::TweenPosition>()) {
            hop->PlayForward();
        }
    }
    // From here on LateUpdate may switch the gem with the pause; earlier that would have shown it
    // too soon.
    gemWasActivated = true;
    co_await Engine::WaitForSeconds(GemThrowSeconds);
    Engine::GameObject* gem = Gem.Get();
    // The banner lets go of the gem before handing it over, so LateUpdate no longer hides it in a
    // pause and GemPicture gives none. This happens 0.3 + 0.6 = 0.9 s into the banner's 3 s.
    Gem = {};
    if (gem == nullptr) {
        co_return;
    }
    ResourcePanel* panel = ResourcePanel::Instance();
    // With the tower open or no panel there is no counter to fly to, so the gem just goes.
    if (Model::DungeonTowerLink->IsTowerShowing() || panel == nullptr) {
        gem->Destroy();
        co_return;
    }
    std::vector<Engine::GameObject*> thrown{gem};
    panel->ThrowMagicStones(1, thrown);
}

void LevelClearCeremony::LateUpdate()
{
    if (!isAlive) {
        return;
    }
    if (Model::DungeonTowerLink->IsTowerShowing()) {
        isAlive = false;
        Owner().Destroy();
        return;
    }
    const bool running = Engine::Time::TimeScale() > PausedTimeScale;
    for (Engine::GameObject* moving : {Title, particle1, particle2}) {
        if (moving != nullptr) {
            moving->SetActive(running);
        }
    }
    if (Engine::GameObject* gem = Gem.Get(); gem != nullptr && gemWasActivated) {
        gem->SetActive(running);
    }
}

// Until this is called the gem stays where its tween leaves it; each call starts the speed again
// from FirstStep.
void LevelClearThrownGem::SetDest(Engine::Vector3 point)
{
    Dest = point;
    m_destSet = true;
    accum = FirstStep;
}

void LevelClearThrownGem::LateUpdate()
{
    if (Model::DungeonTowerLink->IsTowerShowing()) {
        Owner().Destroy();
        return;
    }
    if (!m_destSet) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 at = transform.LocalPosition();
    const Engine::Vector3 before{Dest.x - at.x, Dest.y - at.y, Dest.z - at.z};
    const float length = std::sqrt(before.x * before.x + before.y * before.y + before.z * before.z);
    Engine::Vector3 next = at;
    // A gem already at its destination has no direction to divide by; it stays put and lands below
    // in the same frame.
    if (length > 0) {
        // The stride is counted per frame, not per second: 0.1 units, then 0.7, then 1.3 and so
        // on.
        const float step = accum / length;
        next = {at.x + before.x * step, at.y + before.y * step, at.z + before.z * step};
    }
    transform.SetLocalPosition(next);
    accum += StepGrowth;
    const Engine::Vector3 after{Dest.x - next.x, Dest.y - next.y, Dest.z - next.z};
    // The growing stride usually jumps over the target, which shows as a changed sign: 1 unit left
    // in x and a stride of 1.3 give -0.3 afterwards. An exact hit gives a product of 0, so the
    // remaining distance is tested as well.
    const bool passed = before.x * after.x < 0 || before.y * after.y < 0;
    const float remaining = std::sqrt(after.x * after.x + after.y * after.y + after.z * after.z);
    if (!passed && remaining >= 0.00001f) {
        return;
    }
    EffectManager::MakeEffect(Model::EffectType::Touch, next.x + ArrivalOffsetX, next.y, next.z, transform.Parent());
    Owner().Destroy();
}

} // namespace View
