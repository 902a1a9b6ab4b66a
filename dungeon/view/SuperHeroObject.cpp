/*
 * Builds the captain's figure and runs its state machine. A state is set up with its owner and
 * controller, then installed; LateUpdate finishes the look once, drives the update, and frees
 * states replaced earlier. Hits and wins reach the captain from the battle and change its state
 * only while it is in the battle field. The town's captain publishes its current state to
 * SuperHeroModel, while a raid captain keeps its state to itself. On destruction the shared models
 * lose their pointers to this captain.
 */
#include "dungeon/view/SuperHeroObject.h"

#include <algorithm>
#include <exception>

#include "data/ObjectsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroStateDead.h"
#include "dungeon/view/SuperHeroStateFighting.h"
#include "dungeon/view/SuperHeroStateGoingToBattlePosition.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"
#include "dungeon/view/SuperHeroStateWin.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/HeroSkeletonNames.h"
#include "heroes/SuperHeroModel.h"
#include "platform/log/Log.h"
#include "shell/link/IShellRaidLink.h"
#include "town/view/TownArt.h"

namespace View {

namespace {

constexpr float GaugeY = 118;
constexpr int GaugeWidth = 70;

Engine::GameObject& child(Engine::GameObject& parent, const char* name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

UI::Sprite& sprite(Engine::GameObject& object, const char* atlas, const char* name, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetAtlas(atlas);
    image.SetSpriteName(name);
    image.MakePixelPerfect();
    image.SetDepth(depth);
    return image;
}

UI::Label& label(Engine::GameObject& object, int size, const UI::Colour& colour, int depth)
{
    auto& text = object.AddComponent<UI::Label>();
    text.SetFontSize(size);
    text.SetColour(colour);
    text.SetDepth(depth);
    object.AddComponent<DynamicFontHelper>();
    return text;
}

// The captain's template: a golden circle under its feet, its figure, and over its head a wider HP gauge than a
// hero's, with the HP above it and the speech balloon higher still.
void captainTemplate(Engine::GameObject& root)
{
    root.AddComponent<UI::Widget>().SetDimensions(100, 100);
    auto& captain = root.AddComponent<SuperHeroObject>();

    captain.MagicCirle = &child(root, "MagicCirle", {0, 2, 0});
    UI::Sprite& circle = sprite(*captain.MagicCirle, "Effects", "fx_ring", TownArt::WalkerDepth - 1);
    circle.SetColour(UI::Colour::FromHex("F2C230C0"));
    captain.MagicCirle->GetTransform().SetLocalScale({1.1f, 0.35f, 1});

    Engine::GameObject& figure = child(root, "SuperHero", {});
    auto& skeleton = figure.AddComponent<Skeletal::SkeletonAnimation>();
    skeleton.SetDepth(TownArt::WalkerDepth + 1);
    // A missing skeleton costs the figure, not the captain: the gauge, label and states still
    // work, and the methods that use the figure test it for null.
    try {
        skeleton.SetSkeleton(HeroAnimations::SkeletonName(Model::HeroSkeletonNames::SuperHeroPrefab));
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("No captain figure: ") + e.what());
        figure.Destroy();
    }

    captain.HPGaugeFrame = &child(root, "HPGaugeFrame", {0, GaugeY, 0});
    sprite(*captain.HPGaugeFrame, "UI", "white", TownArt::MarkDepth).SetDimensions(GaugeWidth, 10);
    captain.HPGaugeFrame->GetComponent<UI::Sprite>()->SetColour(UI::Colour::FromHex("2B2B2B"));
    // The fill is pivoted at its left edge, so scaling x empties it towards the left. It starts at
    // -34 and is 68 wide, which leaves one unit of frame on either side of the 70.
    Engine::GameObject& fill = child(*captain.HPGaugeFrame, "HPGauge", {-GaugeWidth / 2.0f + 1, 0, 0});
    captain.HPGauge = &sprite(fill, "UI", "white", TownArt::MarkDepth + 1);
    captain.HPGauge->SetPivot({0, 0.5f});
    captain.HPGauge->SetDimensions(GaugeWidth - 2, 8);
    captain.HPGauge->SetColour(UI::Colour::FromHex("F2C230"));
    captain.HP = &label(child(root, "HP", {0, GaugeY + 16, 0}), 16, UI::Colour::White(), TownArt::MarkDepth + 2);

    captain.MsgBallon = &child(root, "MsgBallon", {0, GaugeY + 44, 0});
    sprite(*captain.MsgBallon, "UI", "ui_balloon_talk", TownArt::MarkDepth + 3);
    captain.Message = &label(
        child(*captain.MsgBallon, "Message", {0, 6, 0}), 14, UI::Colour::FromHex("2B2B2B"), TownArt::MarkDepth + 4);
    captain.MsgBallon->SetActive(false);

    captain.EvadeEffect = Engine::Resources::LoadPrefab(HeroObject::EvadePrefabPath);
    captain.CriticalEffect = Engine::Resources::LoadPrefab(HeroObject::CriticalPrefabPath);
}

} // namespace

void SuperHeroObject::RegisterPrefab()
{
    HeroObject::RegisterPrefabs();
    // Repeated calls keep the template that is already registered.
    if (Engine::Resources::LoadPrefab(PrefabPath) == nullptr) {
        Engine::Resources::RegisterPrefab(PrefabPath, &captainTemplate);
    }
}

SuperHeroObject::SuperHeroObject() = default;
SuperHeroObject::~SuperHeroObject() = default;

SuperHeroState* SuperHeroObject::CurrentState() const
{
    return m_state.get();
}

Model::IHeroState* SuperHeroObject::State() const
{
    return m_state.get();
}

// Installs a state that has already been set up, or one built from the current state. Passing null
// leaves the captain with no state, which the other methods allow for.
void SuperHeroObject::ChangeState(std::unique_ptr<SuperHeroState> state)
{
    if (m_state) {
        // The old state may be the very one whose code is running this change, so it is kept until
        // the next LateUpdate instead of being deleted here.
        m_retired.push_back(std::move(m_state));
    }
    m_state = std::move(state);
    m_currentState = m_state.get();
    // The raid's captain is a second figure: the model's record stays with the town's captain.
    if (!m_bIsWorldRaid) {
        Model::SuperHeroModel::Instance().SetCurrentState(m_state.get());
    }
    hideMessage();
    // The tutorial flag belongs to the captain and is handed on to each state that comes in this
    // way.
    if (m_bIsTutorial && m_state) {
        m_state->SetTutorial(true);
    }
}

void SuperHeroObject::InitHero(HeroViewController* controller)
{
    Controller = controller;
    auto state = std::make_unique<SuperHeroStateGoingToPortal>();
    // The state must know its captain and controller before ChangeState makes it current.
    state->Setup(this, controller);
    ChangeState(std::move(state));
    // Has the next LateUpdate set scale and skin again, and hide a town captain.
    m_bInitialized = false;
}

void SuperHeroObject::LoadHero(std::unique_ptr<SuperHeroState> state, HeroViewController* controller)
{
    Controller = controller;
    state->Setup(this, controller);
    ChangeState(std::move(state));
    // Called once the state is installed, so the captain already points to it when it resumes.
    m_state->JustLoaded();
    m_bInitialized = false;
}

// Installs the state by hand. ChangeState would write it into the model's record, because
// m_bIsWorldRaid is not set until the end; from then on ChangeState can be used and leaves the
// town captain's record alone.
void SuperHeroObject::InitForWorldRaid(std::unique_ptr<SuperHeroState> state, HeroViewController* controller)
{
    Controller = controller;
    state->Setup(this, controller);
    if (m_state) {
        m_retired.push_back(std::move(m_state));
    }
    m_state = std::move(state);
    m_currentState = m_state.get();
    hideMessage();
    m_bInitialized = false;
    m_bIsWorldRaid = true;
}

void SuperHeroObject::SetTutorialMode(bool on)
{
    m_bIsTutorial = on;
    if (m_state) {
        m_state->SetTutorial(on);
    }
    // Leaving the tutorial makes the captain visible; entering it leaves the visibility as it was.
    if (!on) {
        Show(true);
    }
}

// Switches the circle, gauge and figure as objects, but the HP label through its alpha.
// setHPLabelText sets that alpha back to 1, so calling it on a hidden captain brings the number
// back.
void SuperHeroObject::Show(bool show)
{
    if (MagicCirle != nullptr) {
        MagicCirle->SetActive(show);
    }
    if (HPGaugeFrame != nullptr) {
        HPGaugeFrame->SetActive(show);
    }
    if (HP != nullptr) {
        HP->SetAlpha(show ? 1.0f : 0.0f);
    }
    if (Skeletal::SkeletonAnimation* figure = HeroAnimation()) {
        figure->Owner().SetActive(show);
        figure->SetAlpha(show ? 1.0f : 0.0f);
    }
}

void SuperHeroObject::setHPLabelText()
{
    if (HP == nullptr) {
        return;
    }
    if (!m_state) {
        HP->SetAlpha(0);
        return;
    }
    const std::int64_t max = m_state->MaxHP();
    // The division is done in double because HP is 64-bit: 250 of 1000 gives 0.25. A maximum of
    // zero gives an empty gauge instead of a division by zero.
    const float rate = max > 0 ? static_cast<float>(static_cast<double>(m_state->HP()) / static_cast<double>(max)) : 0;
    if (HPGauge != nullptr) {
        // Only the bar is clamped to its frame; the label shows the HP as it is.
        HPGauge->GetTransform().SetLocalScale({std::clamp(rate, 0.0f, 1.0f), 1, 0});
    }
    HP->SetText(std::to_string(m_state->HP()));
    HP->SetAlpha(1);
}

bool SuperHeroObject::IsAlive() const
{
    return m_state && m_state->HP() > 0;
}

bool SuperHeroObject::IsFighting() const
{
    return dynamic_cast<const SuperHeroStateFighting*>(m_state.get()) != nullptr;
}

bool SuperHeroObject::InBattleField() const
{
    // Walking to the battle position counts too, so the captain can be hit and can win before its
    // first blow.
    return IsFighting() || dynamic_cast<const SuperHeroStateGoingToBattlePosition*>(m_state.get()) != nullptr;
}

bool SuperHeroObject::UnderAttack(std::int64_t damage)
{
    // The tower's hit rules come with the tower's captain states.
    return UnderAttackInDungeon(damage);
}

// Returns false only when this hit kills the captain. A captain outside the battle field and an
// evaded hit both give true, so true does not mean that damage was done.
bool SuperHeroObject::UnderAttackInDungeon(std::int64_t damage)
{
    if (!InBattleField()) {
        return true;
    }
    // Evasion is rolled before the hit effect and the damage, so an evaded hit shows only the
    // evade mark.
    if (m_state->RollEvade()) {
        Evade();
        return true;
    }
    HeroObject::Effect(Model::EffectType::MonsterHit, {0, 40, 0}, &GetTransform());
    if (!m_state->UnderAttack(damage)) {
        // The dead state is built from the current one before ChangeState retires it, so the
        // reference is valid while it is read.
        ChangeState(std::make_unique<SuperHeroStateDead>(*m_state));
        hideMessage();
        // Refreshes from the new dead state, since m_state has changed by now.
        setHPLabelText();
        return false;
    }
    setHPLabelText();
    return true;
}

void SuperHeroObject::Win()
{
    // A captain who is dead or still on the way to the portal keeps that state when the battle is
    // won.
    if (InBattleField()) {
        ChangeState(std::make_unique<SuperHeroStateWin>(*m_state));
    }
}

std::optional<Model::CaptainStats> SuperHeroObject::Stats()
{
    // Without a state there are no figures to give, and the caller gets an empty value instead of
    // zeros.
    if (!m_state) {
        return std::nullopt;
    }
    return Model::CaptainStats{m_state->Damage(), m_state->AttackSpeed()};
}

void SuperHeroObject::mark(const Engine::Prefab* effect)
{
    if (effect == nullptr) {
        return;
    }
    Engine::GameObject& made = effect->Instantiate(&GetTransform());
    made.GetTransform().SetLocalScale({1, 1, 1});
    made.SetActive(true);
}

bool SuperHeroObject::Evade()
{
    mark(EvadeEffect);
    return true;
}

bool SuperHeroObject::Critical()
{
    mark(CriticalEffect);
    return true;
}

std::string SuperHeroObject::getMessage()
{
    // The captain chats only on the way to the portal and outside the tutorial; otherwise the text
    // is empty.
    if (m_bIsTutorial || dynamic_cast<SuperHeroStateGoingToPortal*>(m_state.get()) == nullptr) {
        return {};
    }
    return Model::TextManager::getRandomTextFromSheet(Model::TextSheets::TextSheetType::CaptainDrip);
}

void SuperHeroObject::SetActive(bool active)
{
    Owner().SetActive(active);
}

void SuperHeroObject::SetSkin(const std::string& skinName)
{
    Skeletal::SkeletonAnimation* figure = HeroAnimation();
    if (figure == nullptr) {
        return;
    }
    // An unknown skin is logged and the figure stays in use, so a bad costume name does not stop
    // LateUpdate.
    try {
        figure->SetSkin(skinName);
    } catch (const std::exception& e) {
        Platform::Log::Warning("No captain skin " + skinName + ": " + e.what());
    }
}

void SuperHeroObject::LateUpdate()
{
    // Frees the states replaced since the last frame, before any state code runs here. A state
    // replaced during UpdateSelf below therefore lives until the next LateUpdate.
    m_retired.clear();
    // The look is set on the first frame after an Init or Load call, not in the call itself. The
    // flag is raised first, so this runs once for each such call.
    if (!m_bInitialized) {
        m_bInitialized = true;
        if (Skeletal::SkeletonAnimation* figure = HeroAnimation()) {
            figure->GetTransform().SetLocalScale({scale.x, scale.y, 1});
        }
        SetSkin(
            Model::SuperHeroModel::SuperHeroCostumeSkinName(Model::SuperHeroStatus::Instance().Get().CurrentCostume()));
        // A town captain starts hidden; a raid captain is visible at once.
        if (!m_bIsWorldRaid) {
            Show(false);
        }
    }
    // A raid captain stands still until the raid fight runs, but the clean-up and first-frame look
    // above are already done.
    if (m_bIsWorldRaid && !Shell::ShellRaidLink->IsFighting()) {
        return;
    }
    // A failing state costs one frame's update: the error is logged and the next frame tries
    // again.
    try {
        UpdateSelf();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The captain's update failed: ") + e.what());
    }
}

void SuperHeroObject::OnDestroy()
{
    forgetEverywhere();
    m_currentState = nullptr;
}

// Each shared pointer is cleared only if it still refers to this captain or its state. A raid
// captain thus leaves the town captain's entries alone, and an old captain does not erase a newer
// one.
void SuperHeroObject::forgetEverywhere()
{
    Model::SuperHeroModel& model = Model::SuperHeroModel::Instance();
    if (m_state && model.CurrentState() == m_state.get()) {
        model.SetCurrentState(nullptr);
    }
    Model::BattleModel& battle = Model::BattleModel::Instance();
    if (battle.Captain() == this) {
        battle.SetSuperHero(nullptr);
    }
    Model::ObjectsStatus& objects = Model::ObjectsStatus::Instance();
    if (objects.SuperHero == this) {
        objects.SuperHero = nullptr;
    }
}

} // namespace View
