#include "dungeon/view/LevelClearCeremony.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/text/LanguageFreeText.h"
#include "dungeon/DungeonMode.h"
#include "dungeon/EffectManager.h"
#include "dungeon/EffectPrefabs.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "dungeon/view/MonsterArt.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/panel/ResourcePanel.h"

namespace View {
namespace {

// Below this time scale the game counts as paused.
constexpr float PausedTimeScale = 0.1f;

Engine::GameObject& part(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

UI::Sprite& picture(Engine::GameObject& object, const char* atlas, const char* sprite, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetAtlas(atlas);
    image.SetSpriteName(sprite);
    image.MakePixelPerfect();
    image.SetDepth(depth);
    return image;
}

UI::Label& text(Engine::GameObject& object, int size, const char* colour)
{
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontName(PopupPrefabs::TitleFont);
    label.SetFontSize(size);
    label.SetColour(UI::Colour::FromHex(colour));
    label.SetDepth(10);
    return label;
}

// A soft glow that swells and turns under the banner, in place of a particle burst.
Engine::GameObject& particle(Engine::GameObject& root, const char* name, float scale, float seconds, const char* tint)
{
    Engine::GameObject& object = part(root, name, {0, 20, 0});
    UI::Sprite& glow = picture(object, EffectPrefabs::Atlas, "fx_glow", 0);
    glow.SetColour(UI::Colour::FromHex(tint));
    auto& grow = object.AddComponent<UI::TweenScale>();
    grow.From = {scale * 0.6f, scale * 0.4f, 1};
    grow.To = {scale * 1.4f, scale * 0.7f, 1};
    grow.SetDuration(seconds);
    grow.PlayForward();
    return object;
}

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
    ClearLevel = clearLevel;
    RewardGemAmount = rewardGemAmount;
    Engine::GameObject* panel = Engine::FindObjectByName(ParentName);
    EffectManager::MakeEffect(
        Model::EffectType::LevelClearCeremony, panel != nullptr ? &panel->GetTransform() : nullptr);
}

void LevelClearCeremony::Build(Engine::GameObject& root)
{
    auto& banner = root.AddComponent<LevelClearCeremony>();
    banner.particle1 = &particle(root, "particle1", 2.4f, 1.2f, "F2C230");
    banner.particle2 = &particle(root, "particle2", 1.6f, 0.8f, "FFF3C4");
    Engine::GameObject& title = part(root, "Title", {0, 0, 0});
    picture(title, MonsterArt::Atlas, "ui_levelclear_banner", 2);
    auto& pop = title.AddComponent<UI::TweenScale>();
    pop.From = {0.6f, 0.6f, 1};
    pop.To = {1, 1, 1};
    pop.SetDuration(0.2f);
    pop.PlayForward();
    banner.Title = &title;
    banner.LevelLabel = &text(part(title, "LevelLabel", {0, 28, 0}), 44, "FFF8E1");
    banner.RewardGem = &text(part(title, "RewardGem", {-20, -30, 0}), 28, "B3E5FC");
    banner.TouchGoldBonus = &text(part(root, "TouchGoldBonus", {0, -110, 0}), 26, "FFE082");
    Engine::GameObject& gem = part(root, "Gem", {250, -20, 0});
    picture(gem, MonsterArt::Atlas, "ui_levelclear_gem", 12);
    auto& hop = gem.AddComponent<UI::TweenPosition>();
    hop.From = {250, -20, 0};
    hop.To = {280, 70, 0};
    hop.SetDuration(GemThrowSeconds);
    gem.AddComponent<LevelClearThrownGem>();
    banner.Gem = Engine::WeakRef<Engine::GameObject>(&gem);
}

void LevelClearCeremony::Start()
{
    LevelLabel->SetText(Model::LanguageFreeText("LevelClearGem").Get({static_cast<std::int64_t>(ClearLevel)}));
    RewardGem->SetText(Model::LanguageFreeText("LevelClearMsg").Get({static_cast<std::int64_t>(RewardGemAmount)}));
    gemWasActivated = false;
    isAlive = true;
    StartRoutine(life());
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
    gemWasActivated = true;
    co_await Engine::WaitForSeconds(GemThrowSeconds);
    Engine::GameObject* gem = Gem.Get();
    Gem = {};
    if (gem == nullptr) {
        co_return;
    }
    ResourcePanel* panel = ResourcePanel::Instance();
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
    if (length > 0) {
        const float step = accum / length;
        next = {at.x + before.x * step, at.y + before.y * step, at.z + before.z * step};
    }
    transform.SetLocalPosition(next);
    accum += StepGrowth;
    const Engine::Vector3 after{Dest.x - next.x, Dest.y - next.y, Dest.z - next.z};
    const bool passed = before.x * after.x < 0 || before.y * after.y < 0;
    const float remaining = std::sqrt(after.x * after.x + after.y * after.y + after.z * after.z);
    if (!passed && remaining >= 0.00001f) {
        return;
    }
    EffectManager::MakeEffect(Model::EffectType::Touch, next.x + ArrivalOffsetX, next.y, next.z, transform.Parent());
    Owner().Destroy();
}

} // namespace View
