/*
 * Dresses the battlefield for the state of the dungeon: the normal or cleared look, the gate and
 * portal pictures of the difficulty, the captive's cage and the boss scene. Awake binds the
 * widgets; Start registers the instance, picks the first look and then listens to the battle
 * model, whose notices drive the changes. The static methods work on the registered instance and
 * do nothing without one. CurNormalFieldEffect remembers which look's effect a boss fight has to
 * hide and bring back.
 */
#include "dungeon/view/BattleFieldBGImageManager.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "dungeon/view/DungeonClearPopup.h"
#include "dungeon/view/FloatingStuff.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "town/view/Citizen.h"
#include "town/view/CitizenCage.h"

namespace View {
namespace {

// Set in Start, not in Awake, so Instance() is null until Start has run.
Engine::WeakRef<BattleFieldBGImageManager> s_instance;

const char* modeName(Model::DungeonMode mode)
{
    // The result goes into sprite names, so it has to match their spelling. Any mode other than
    // hard or hell counts as normal.
    switch (mode) {
    case Model::DungeonMode::Hard:
        return "hard";
    case Model::DungeonMode::Hell:
        return "hell";
    default:
        return "normal";
    }
}

// The cage of the captive citizen stands in the normal dungeon until it is cleared, and always in hell.
bool cageShownFor(Model::DungeonMode mode)
{
    return mode == Model::DungeonMode::Hell
        || (mode == Model::DungeonMode::Normal && !Model::CommonStatus::Instance().IsDungeonCleared());
}

Model::DungeonMode currentMode()
{
    return static_cast<Model::DungeonMode>(Model::CommonStatus::Instance().CurrentDungeonMode());
}

} // namespace

void BattleFieldBGImageManager::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<BattleFieldBGImageManager>(); });
}

void BattleFieldBGImageManager::Awake()
{
    using UI::Layout::Bind;
    NormalFieldImage = &Bind<UI::Sprite>(*this, "NormalFieldImage");
    ClearedFieldImage = &Bind<UI::Sprite>(*this, "ClearedFieldImage");
    BossBattleTween = &Bind<UI::TweenAlpha>(*this, "BossFieldImage");
    // The looks' moving pieces bob in place.
    const struct {
        const char* name;
        Engine::GameObject** group;
        int pieces;
    } effects[]{{"NormalFieldEffect", &NormalFieldEffect, 3}, {"ClearedFieldEffect", &ClearedFieldEffect, 5},
        {"BossFieldEffect", &BossFieldEffect, 10}};
    for (const auto& effect : effects) {
        *effect.group = &Bind<UI::Widget>(*this, effect.name).Owner();
        // Pieces are numbered from 0: a count of 3 means Piece0 to Piece2. The counts in the table
        // have to agree with the layout.
        for (int piece = 0; piece < effect.pieces; ++piece) {
            Bind<UI::Sprite>(*this, std::string(effect.name) + "/Piece" + std::to_string(piece))
                .Owner()
                .AddComponent<FloatingStuff>();
        }
    }
}

BattleFieldBGImageManager* BattleFieldBGImageManager::Instance()
{
    return s_instance.Get();
}

void BattleFieldBGImageManager::Start()
{
    // Comes first because SetDungeonGate below reaches this object through Instance() and would
    // otherwise do nothing.
    s_instance = Engine::WeakRef<BattleFieldBGImageManager>(this);
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    if (BattleFieldTopBar::IsCleared(Model::CommonStatus::CurrentDungeonFloor()->Value())) {
        showLook(true);
        // The reward is tied to this flag, which goes to 1 along with the payment, so a later
        // start on a cleared dungeon shows the look but pays nothing more.
        if (status.ClearBonusRecieved.Value() == 0) {
            DungeonClearPopup::Show();
            status.MagicStone.Add(Model::CommonHeader::Instance().DungeonClearRewardAmount.Value());
            status.ClearBonusRecieved.SetValue(1);
        }
    } else {
        showLook(false);
    }
    SetDungeonGate(currentMode());
    Model::BattleModel& battle = Model::BattleModel::Instance();
    // Connected after the look is chosen, since the boss handlers use CurNormalFieldEffect, which
    // showLook sets. The boss and clear handlers go through the static methods and their instance
    // check; the floor handler captures `this`, so its connection must not outlive the object.
    m_notices.push_back(battle.BossFightChanged.Connect([](bool boss) {
        if (boss) {
            EnterBossBattle();
        } else {
            FinishBossBattle();
        }
    }));
    m_notices.push_back(battle.DungeonCleared.Connect([] { DungeonClearPopup::Show(); }));
    m_notices.push_back(battle.FieldCleared.Connect(&Clear));
    // The captive of the next floor.
    m_notices.push_back(battle.FloorAdvanced.Connect([this](int, int) {
        if (Cage != nullptr) {
            Cage->SetKidnapee();
        }
    }));
}

void BattleFieldBGImageManager::OnDestroy()
{
    // Gives up the slot only if it is still this object's, so a successor that has already started
    // stays registered.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

// Switches the picture and its effect together and records the choice twice: the flag lets Normal
// and Clear skip a repeat, the pointer tells the boss fight which effect to toggle.
void BattleFieldBGImageManager::showLook(bool cleared)
{
    NormalFieldEffect->SetActive(!cleared);
    NormalFieldImage->Owner().SetActive(!cleared);
    ClearedFieldEffect->SetActive(cleared);
    ClearedFieldImage->Owner().SetActive(cleared);
    CurNormalFieldEffect = cleared ? ClearedFieldEffect : NormalFieldEffect;
    m_bClearedNow = cleared;
}

void BattleFieldBGImageManager::showCage(bool shown)
{
    if (Cage == nullptr) {
        return;
    }
    // Activated before the captive is chosen; a hidden cage keeps its captive untouched.
    Cage->Owner().SetActive(shown);
    if (shown) {
        Cage->SetKidnapee();
    }
}

void BattleFieldBGImageManager::SetDungeonGate(Model::DungeonMode mode)
{
    BattleFieldBGImageManager* self = Instance();
    if (self == nullptr) {
        return;
    }
    const std::string name = modeName(mode);
    // Hell gives ui_hell_dungeon_portal and ui_hell_dungeon_gate. Both images must be set before
    // Start makes the first call here; only the cage may be null.
    self->VillagePortalImage->SetSpriteName("ui_" + name + "_dungeon_portal");
    self->DungeonGateImage->SetSpriteName("ui_" + name + "_dungeon_gate");
    self->showCage(cageShownFor(mode));
}

void BattleFieldBGImageManager::Normal()
{
    // When the look is already right nothing is touched, so an effect hidden for a boss fight is
    // not switched back on by a repeated call. Clear keeps the same rule.
    if (BattleFieldBGImageManager* self = Instance(); self != nullptr && self->m_bClearedNow) {
        self->showLook(false);
    }
}

void BattleFieldBGImageManager::Clear()
{
    if (BattleFieldBGImageManager* self = Instance(); self != nullptr && !self->m_bClearedNow) {
        self->showLook(true);
    }
}

void BattleFieldBGImageManager::EnterBossBattle()
{
    BattleFieldBGImageManager* self = Instance();
    if (self == nullptr) {
        return;
    }
    // The boss picture fades in by the tween played forward, and FinishBossBattle plays the same
    // tween backwards.
    self->BossBattleTween->PlayForward();
    self->CurNormalFieldEffect->SetActive(false);
    self->BossFieldEffect->SetActive(true);
    // The citizens and the cage leave the scene for the fight. The cage is hidden directly, as
    // showCage would do the same for false.
    Citizen::SetAllCitizenActive(false);
    if (self->Cage != nullptr) {
        self->Cage->Owner().SetActive(false);
    }
}

void BattleFieldBGImageManager::FinishBossBattle()
{
    BattleFieldBGImageManager* self = Instance();
    if (self == nullptr) {
        return;
    }
    self->BossBattleTween->PlayReverse();
    self->BossFieldEffect->SetActive(false);
    // Brings back the effect of the look in force now, which showLook may have changed since the
    // fight began.
    self->CurNormalFieldEffect->SetActive(true);
    Citizen::SetAllCitizenActive(true);
    // Back as the difficulty shows it: a hard dungeon never shows the cage.
    self->showCage(cageShownFor(currentMode()));
}

} // namespace View
