/*
 * Presents one hero on screen and passes game events to its current state object. The state
 * carries class, hit points, barrier and bonuses, while this object owns the gauge, labels,
 * balloon and skeleton figure that show them. Init or Load methods give it a state, UpdateSelf and
 * FixedUpdate keep it running, UnderAttack applies damage, and DoDestroy returns it to its
 * controller. Many actions need a state that is ready to fight and do nothing otherwise, so
 * FightReady and its null check come first almost everywhere. States and figures are reused, so
 * they have to be handed back in the right order.
 */
#include "dungeon/view/HeroObject.h"

#include <algorithm>
#include <exception>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "data/Rune.h"
#include "data/StoreType.h"
#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "dungeon/BattleModel.h"
#include "dungeon/EffectManager.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroInstantEffect.h"
#include "dungeon/view/HeroSkill.h"
#include "dungeon/view/HeroStateBackHome.h"
#include "dungeon/view/HeroStateGoingToPortal.h"
#include "dungeon/view/HeroStateNovice.h"
#include "dungeon/view/HeroStateStay.h"
#include "dungeon/view/HeroStateWin.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SacrifyNotifier.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/RuneModel.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "shell/link/IShellRaidLink.h"
#include "town/view/TownArt.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

constexpr const char* UIAtlas = "UI";
constexpr std::int32_t UniqueHeroAppeard = 31;
// The figures are drawn at twice the size they are shown at; the SS classes stand a little taller.
constexpr float FigureScale = 0.5f;
constexpr float SSClassFigureScale = 0.65f;
constexpr float GaugeY = 100;
// The frame is 62 wide and the fill 60, which leaves one unit of border on each side.
constexpr int GaugeWidth = 62;

// The parent is set before the position, so that the position counts from the parent.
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
    // An empty name means the picture is chosen later, so there is no size to take from it yet.
    if (*name != '\0') {
        image.MakePixelPerfect();
    }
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

// The hero's template: its root at the figure's feet, the gauge and labels over its head, the touch-bonus
// balloon above them.
void heroTemplate(Engine::GameObject& root)
{
    root.AddComponent<UI::Widget>().SetDimensions(100, 100);
    auto& hero = root.AddComponent<HeroObject>();
    hero.AttackEffect = &child(root, "AttackEffect", {20, 50, 0});

    Engine::GameObject& frame = child(root, "HPProgressFrame", {0, GaugeY, 0});
    hero.HPProgressFrame = &sprite(frame, UIAtlas, "white", TownArt::MarkDepth);
    hero.HPProgressFrame->SetDimensions(GaugeWidth, 9);
    hero.HPProgressFrame->SetColour(UI::Colour::FromHex("2B2B2B"));
    // Starts at -31 + 1 = -30, the inner left edge of the frame.
    Engine::GameObject& fill = child(root, "HPProgress", {-GaugeWidth / 2.0f + 1, GaugeY, 0});
    hero.HPProgress = &sprite(fill, UIAtlas, "white", TownArt::MarkDepth + 1);
    // With the pivot on the left edge, setHPProgress only has to change the width and the bar
    // shrinks from the right.
    hero.HPProgress->SetPivot({0, 0.5f});
    hero.HPProgress->SetDimensions(GaugeWidth - 2, 7);
    hero.HPProgress->SetColour(UI::Colour::FromHex("E0533D"));

    hero.HP = &label(child(root, "HP", {0, GaugeY + 15, 0}), 16, UI::Colour::White(), TownArt::MarkDepth + 2);
    Engine::GameObject& barrier = child(root, "Barrier", {-GaugeWidth / 2.0f - 12, GaugeY, 0});
    hero.Barrier = &barrier;
    sprite(barrier, UIAtlas, "ui_hero_barrier", TownArt::MarkDepth + 1);
    hero.BarrierCount
        = &label(child(barrier, "BarrierCount", {0, -1, 0}), 14, UI::Colour::White(), TownArt::MarkDepth + 2);

    hero.WhoAmIcon
        = &sprite(child(root, "WhoAmIcon", {GaugeWidth / 2.0f + 12, GaugeY, 0}), UIAtlas, "", TownArt::MarkDepth + 1);
    hero.WhoAmIcon_novice
        = &sprite(child(root, "WhoAmIcon_novice", {0, GaugeY, 0}), UIAtlas, "", TownArt::MarkDepth + 1);

    hero.SpecialIndicator = &child(root, "SpecialIndicator", {0, GaugeY + 48, 0});
    sprite(*hero.SpecialIndicator, UIAtlas, "ui_main_6", TownArt::MarkDepth + 1).SetDimensions(26, 26);
    hero.SpecialName = &label(
        child(root, "SpecialName", {0, GaugeY + 30, 0}), 16, UI::Colour::FromHex("F2C230"), TownArt::MarkDepth + 2);

    Engine::GameObject& balloon = child(root, "TouchBonusBallon", {0, GaugeY + 48, 0});
    hero.TouchBonusBallon = &sprite(balloon, UIAtlas, "", TownArt::MarkDepth + 3);
    hero.TouchBonusBallon->SetDimensions(64, 56);
    balloon.AddComponent<UI::BoxCollider>();
    hero.TouchBonusBallon->SetAutoResizeBoxCollider(true);
    hero.TouchBonusBallon->SetDimensions(64, 56);
    // The button sits on a child of the hero's object, and the captured reference is to the hero
    // component on the root.
    balloon.AddComponent<UI::Button>().AddOnClick([&hero] { hero.btnTouchBonus(); });
    hero.TouchBonus = &sprite(child(balloon, "TouchBonus", {}), UIAtlas, "", TownArt::MarkDepth + 4);

    hero.MsgBallon = &child(root, "MsgBallon", {0, GaugeY + 40, 0});
    sprite(*hero.MsgBallon, UIAtlas, "ui_balloon_talk", TownArt::MarkDepth + 3);
    hero.Message = &label(
        child(*hero.MsgBallon, "Message", {0, 6, 0}), 14, UI::Colour::FromHex("2B2B2B"), TownArt::MarkDepth + 4);

    hero.Skill = &HeroSkill::Build(root);
    hero.Sacrify = &SacrifyNotifier::Build(root);

    // Kept as prefabs and instantiated for each mark, so several marks can rise at the same time.
    hero.EvadeEffect = Engine::Resources::LoadPrefab(HeroObject::EvadePrefabPath);
    hero.CriticalEffect = Engine::Resources::LoadPrefab(HeroObject::CriticalPrefabPath);
    // Everything that depends on a state starts hidden and is switched on by the methods below
    // once there is something to show.
    for (Engine::GameObject* hidden :
        {&frame, &fill, &hero.HP->Owner(), &barrier, &hero.WhoAmIcon->Owner(), &hero.WhoAmIcon_novice->Owner(),
            hero.SpecialIndicator, &hero.SpecialName->Owner(), &balloon, hero.MsgBallon}) {
        hidden->SetActive(false);
    }
}

// A mark that rises over the hero and fades: a grey puff for an evade, an orange star for a critical hit.
void markTemplate(Engine::GameObject& root, const char* picture, const char* tint)
{
    // Starts just under the gauge, which is at 100, and is drawn above the balloon's depths.
    root.GetTransform().SetLocalPosition({0, 95, 0});
    auto& image = sprite(root, "Effects", picture, TownArt::MarkDepth + 5);
    image.SetColour(UI::Colour::FromHex(tint));
    root.AddComponent<HeroInstantEffect>();
}

} // namespace

// A failed lookup means the path is still free, so repeated calls register nothing twice. The
// marks come first because the hero's template loads them.
void HeroObject::RegisterPrefabs()
{
    if (Engine::Resources::LoadPrefab(EvadePrefabPath) == nullptr) {
        Engine::Resources::RegisterPrefab(
            EvadePrefabPath, [](Engine::GameObject& root) { markTemplate(root, "fx_puff", "B0BEC5"); });
    }
    if (Engine::Resources::LoadPrefab(CriticalPrefabPath) == nullptr) {
        Engine::Resources::RegisterPrefab(
            CriticalPrefabPath, [](Engine::GameObject& root) { markTemplate(root, "fx_star", "FF9A2E"); });
    }
    if (Engine::Resources::LoadPrefab(PrefabPath) == nullptr) {
        Engine::Resources::RegisterPrefab(PrefabPath, &heroTemplate);
    }
}

// A missing effect is only a visual loss, so the exception is logged and swallowed; a fight must
// not break off in the middle of a hit. Callers have to accept null.
Engine::GameObject* HeroObject::Effect(Model::EffectType type, Engine::Vector3 at, Engine::Transform* parent)
{
    try {
        return EffectManager::MakeEffect(type, at.x, at.y, at.z, parent);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("An effect was not made: ") + e.what());
        return nullptr;
    }
}

// Null both when there is no state and when the state is not a HeroState, so one check covers
// both.
HeroState* HeroObject::CurrentState() const
{
    return dynamic_cast<HeroState*>(m_currentState);
}

// Null for states that cannot fight, such as when a hero has no state at all. The gauge, the
// barrier and damage all depend on this answer.
HeroStateReadyForFight* HeroObject::FightReady() const
{
    return dynamic_cast<HeroStateReadyForFight*>(m_currentState);
}

void HeroObject::InitHero(std::int32_t type, bool isEnhanced, bool isEpic, HeroViewController* controller)
{
    Controller = controller;
    InitObject();
    // Comes after InitObject, which clears leftovers of the previous use, and before the labels,
    // which read the new state.
    ChangeState(HeroStateNovice::Get(type, isEnhanced, isEpic, this, controller));
    setNameLabelText();
    setHPLabelText();
}

void HeroObject::InitSSClassHero(std::int32_t type, HeroViewController* controller)
{
    Controller = controller;
    if (WhoAmIcon_novice != nullptr) {
        WhoAmIcon_novice->Owner().SetActive(false);
    }
    InitObject();
    // The figure is chosen from the type passed in, because setCharacterSkeleton would need a
    // state and none has been set yet.
    setSSClassSkeleton(type);
    ChangeState(HeroStateGoingToPortal::GetSSClass(type, this, controller));
    setNameLabelText();
    setHPLabelText();
}

// Attaches an existing state, for example a clone's. It bypasses ChangeState, so nothing is
// switched in ObjectsStatus and no earlier state is returned; the caller has to make sure that
// none is left behind.
void HeroObject::LoadHero(HeroState& state, HeroViewController* controller)
{
    Controller = controller;
    state.Setup(this, controller);
    InitObject();
    m_currentState = &state;
    m_myLastNumber = state.Number();
    // Heroes in these two states get no figure here; all others get their class figure at once.
    const bool townFigure
        = dynamic_cast<HeroStateNovice*>(&state) != nullptr || dynamic_cast<HeroStateBackHome*>(&state) != nullptr;
    if (!townFigure) {
        setCharacterSkeleton();
    }
    setNameLabelText();
    setHPLabelText();
}

// Resets what a previous use of this object may have left behind, but neither the state nor the
// figure.
void HeroObject::InitObject()
{
    m_bBarrierDurationEnabled = false;
    m_bIsSpecialHero = false;
    m_bDelayDestroy = false;
    m_bSkillBlocked = false;
    // Holds back the touch bonus balloon until the first UpdateSelf has run.
    m_bInit = false;
    // Works on a copy, because a destroyed mark calls RemoveInstantEffects, which erases from the
    // member list during the loop.
    for (HeroInstantEffect* mark : std::vector<HeroInstantEffect*>(m_instantEffects)) {
        mark->Owner().Destroy();
    }
    m_instantEffects.clear();
    if (Skill != nullptr) {
        Skill->Init(*this);
    }
    if (Sacrify != nullptr) {
        Sacrify->Init();
    }
    if (Barrier != nullptr) {
        Barrier->SetActive(false);
    }
    ClearTouchBonuses();
}

void HeroObject::SetSpecialHero()
{
    if (HeroState* state = CurrentState()) {
        state->SetWhoAmI(HeroState::IAM::NORMAL);
    }
    if (SpecialIndicator != nullptr) {
        SpecialIndicator->SetActive(true);
    }
    // setHPLabelText reads this flag to show the special name once the hero can fight.
    m_bIsSpecialHero = true;
}

void HeroObject::adoptNew(Skeletal::SkeletonAnimation* skeleton, float scale)
{
    // No figure was available: the hero goes on without a new one.
    if (skeleton == nullptr) {
        return;
    }
    Engine::Transform& at = skeleton->GetTransform();
    // Parent first, since position and scale are relative to it; a pooled figure still hangs under
    // the pool's holder.
    at.SetParent(&GetTransform());
    at.SetLocalPosition({});
    at.SetLocalScale({scale, scale, 1});
    adoptSkeleton(skeleton);
}

void HeroObject::SetNoviceSkeleton()
{
    if (Controller == nullptr) {
        return;
    }
    adoptNew(Controller->Animations().GetNoviceAnimation(), FigureScale);
}

void HeroObject::setCharacterSkeleton()
{
    // The old figure is destroyed, not pooled. A caller that wants it reused has to return it
    // first, as ApplyEquipment does.
    if (Skeletal::SkeletonAnimation* old = releaseSkeleton()) {
        old->Owner().Destroy();
    }
    const HeroState* state = CurrentState();
    if (Controller == nullptr || state == nullptr) {
        return;
    }
    // Remembered because ReturnHeroAnimation must know the origin of the figure, when the state
    // may already be a different one.
    m_bUniqueSkeleton = state->IsUnique();
    HeroAnimations& figures = Controller->Animations();
    adoptNew(m_bUniqueSkeleton ? figures.GetUniqueHeroAnimation(state->Class())
                               : figures.GetHeroAnimation(state->StatHolder()),
        state->IsSSClass() ? SSClassFigureScale : FigureScale);
}

void HeroObject::setSSClassSkeleton(std::int32_t type)
{
    if (Controller == nullptr) {
        return;
    }
    m_bUniqueSkeleton = false;
    adoptNew(Controller->Animations().GetSSClassHeroAnimation(type), SSClassFigureScale);
    SetAnimation("walking", true);
}

void HeroObject::ApplyEquipment()
{
    // Returns the novice figure to its pool first; otherwise setCharacterSkeleton would destroy
    // it.
    ReturnNoviceAnimation();
    setCharacterSkeleton();
    SetAnimation("walking", true);
}

void HeroObject::ReturnNoviceAnimation()
{
    if (Skeletal::SkeletonAnimation* skeleton = releaseSkeleton()) {
        if (Controller != nullptr) {
            Controller->Animations().ReturnNoviceAnimation(*skeleton);
        } else {
            // Without a controller there is no pool to reach, so the figure is destroyed and does
            // not linger.
            skeleton->Owner().Destroy();
        }
    }
}

// The figure is detached first, so the hero no longer holds it when the pool passes it on.
void HeroObject::ReturnHeroAnimation()
{
    Skeletal::SkeletonAnimation* skeleton = releaseSkeleton();
    if (skeleton == nullptr) {
        return;
    }
    const std::int32_t type = m_currentState != nullptr ? m_currentState->Class() : 0;
    // A unique figure belongs to one hero and is not reused, so it is destroyed here.
    if (m_bUniqueSkeleton || Controller == nullptr) {
        skeleton->Owner().Destroy();
    } else if (type <= 21) {
        Controller->Animations().ReturnHeroAnimation(type, *skeleton);
    } else {
        Controller->Animations().ReturnSSClassAnimation(type, *skeleton);
    }
    m_bUniqueSkeleton = false;
}

void HeroObject::ShowSkeleton(bool show)
{
    if (Skeletal::SkeletonAnimation* skeleton = HeroAnimation()) {
        skeleton->Owner().SetActive(show);
    }
}

// Credits gold and fame for the hero's equipment. The amounts are booked even when there is no
// controller; only the floating numbers need one.
void HeroObject::PayForEquipment()
{
    const HeroState* state = CurrentState();
    if (state == nullptr) {
        return;
    }
    const std::int32_t type = state->Class();
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    std::int64_t price = heroes.EquipmentPrice(type);
    const std::int64_t fame = heroes.CraftmanshipSellPrice(type);
    // Merciful heroes pay a scaled price. The scaling comes before the rune bonus, and fame is not
    // affected by it.
    if (state->WhoAmI() == HeroState::IAM::MERCIFUL) {
        price = Model::CheckedMath::Truncate(
            Model::CommonHeader::Instance().MercifulPayment.Value() * static_cast<float>(price));
    }
    const std::int64_t rune = Model::RuneModel::Instance().GetRuneBonus(type, Model::Rune::GoldProfit);
    // The bonus is a percentage on top: price 1000 with a bonus of 20 gives 1000 * 120 / 100 =
    // 1200. Multiplying before dividing keeps the precision of the whole numbers.
    const std::int64_t gold = Model::CheckedMath::Mul(price, rune + 100) / 100;
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    common.Gold.Add(gold);
    common.Fame.Add(fame);
    if (Controller != nullptr) {
        Controller->PaymentEffectOnStore(type, gold);
        Controller->EarnFameEffectOnStore(type, fame);
    }
}

void HeroObject::FixedUpdate()
{
    // No balloon is offered before the first update or while the tower is showing.
    if (m_currentState != nullptr && m_bInit && !Model::DungeonTowerLink->IsTowerShowing()) {
        setTouchBonusButton();
    }
}

void HeroObject::setTouchBonusButton()
{
    if (TouchBonus == nullptr || TouchBonusBallon == nullptr) {
        return;
    }
    Engine::GameObject& balloon = TouchBonusBallon->Owner();
    Engine::GameObject& icon = TouchBonus->Owner();
    const HeroState* state = CurrentState();
    // A paused game hides the offer, so that no bonus can be collected while time stands still.
    if (Engine::Time::TimeScale() == 0 || state == nullptr) {
        icon.SetActive(false);
        balloon.SetActive(false);
        return;
    }
    if (state->HasBonus()) {
        // The loop ends as soon as the balloon is active: the lowest pending kind is shown first,
        // and a balloon already showing keeps its kind until it is pressed or hidden.
        for (std::int32_t kind = HeroState::Speed; kind <= HeroState::PendingKinds && !balloon.ActiveSelf(); ++kind) {
            if (state->HasBonus(kind)) {
                m_curTouchBonus = kind;
                TouchBonus->SetSpriteName(getTouchBonusSpriteName(kind));
                TouchBonus->MakePixelPerfect();
                icon.SetActive(true);
                balloon.SetActive(true);
            }
        }
        return;
    }
    icon.SetActive(false);
    balloon.SetActive(false);
}

std::string HeroObject::getTouchBonusSpriteName(std::int32_t kind)
{
    switch (kind) {
    case HeroState::Speed:
        return "ui_balloon_shoe";
    case HeroState::Gold:
        return "ui_balloon_gold";
    case HeroState::Damage:
        return "ui_balloon_sword";
    case HeroState::Shield:
        return "ui_balloon_shield";
    case HeroState::Heal:
        return "ui_balloon_heal";
    // An unknown kind gives an empty name, not a wrong picture.
    default:
        return "";
    }
}

void HeroObject::btnTouchBonus()
{
    HeroState* state = CurrentState();
    const std::int32_t kind = m_curTouchBonus;
    // The balloon may be out of date when the press arrives, so the state is asked again whether
    // the bonus is still pending.
    if (state == nullptr || HeroState::BonusType(kind) == HeroState::None || !state->HasBonus(kind)) {
        return;
    }
    if (kind == HeroState::Gold) {
        const std::int32_t type = state->Class();
        const std::int64_t price = Model::HeroModel::Instance().EquipmentPrice(type);
        // Here the rune bonus is added to the price before the touch factor applies: price 1000
        // and bonus 20 give 1000 + 200 = 1200, which is then multiplied by the factor.
        const std::int64_t rune = Model::RuneModel::Instance().GetRuneBonus(type, Model::Rune::GoldProfit);
        const std::int64_t gold
            = Model::CheckedMath::Truncate(Model::CommonHeader::Instance().HeroTouchBonus_Gold.Value()
                * static_cast<float>(Model::CheckedMath::Add(price, Model::CheckedMath::Mul(price, rune) / 100)));
        if (Controller != nullptr && TouchBonus != nullptr) {
            // The position is taken while the icon is still shown; both icon and balloon are
            // hidden at the end.
            const Engine::Vector3 at = Controller->InTownLayer(TouchBonus->GetTransform());
            Controller->PaymentEffect(at.x, at.y, at.z, gold, "");
        }
        Model::CommonStatus::Instance().Gold.Add(gold);
        // Records in the state that the gold was taken; the other kinds leave this to
        // ApplyTouchBonus.
        state->SetBonus(HeroState::GoldApplied);
    } else {
        state->ApplyTouchBonus(kind);
    }
    // Cleared even when the state refused it: the offer is over either way.
    state->ClearBonus(kind);
    if (TouchBonusBallon != nullptr) {
        TouchBonusBallon->Owner().SetActive(false);
    }
    if (TouchBonus != nullptr) {
        TouchBonus->Owner().SetActive(false);
    }
}

// Remembers an effect so that ClearTouchBonuses can remove it when the hero dies or is set up
// again.
void HeroObject::AddTouchBonus(Engine::GameObject* effect)
{
    if (effect != nullptr) {
        m_touchBonusObjects.emplace_back(effect);
    }
}

void HeroObject::ClearTouchBonuses()
{
    for (const auto& kept : m_touchBonusObjects) {
        // An effect may have ended by itself, in which case there is nothing left to destroy.
        if (Engine::GameObject* effect = kept.Get()) {
            effect->Destroy();
        }
    }
    m_touchBonusObjects.clear();
    if (TouchBonusBallon != nullptr) {
        TouchBonusBallon->Owner().SetActive(false);
    }
}

bool HeroObject::Evade()
{
    if (EvadeEffect != nullptr) {
        Engine::GameObject& mark = EvadeEffect->Instantiate(&GetTransform());
        if (auto* effect = mark.GetComponent<HeroInstantEffect>()) {
            // The mark is linked both ways: it reports its end to the hero, and InitObject can
            // destroy it early through the list.
            effect->SetHero(this);
            m_instantEffects.push_back(effect);
        }
    }
    return true;
}

bool HeroObject::Critical()
{
    if (CriticalEffect != nullptr) {
        Engine::GameObject& mark = CriticalEffect->Instantiate(&GetTransform());
        if (auto* effect = mark.GetComponent<HeroInstantEffect>()) {
            effect->SetHero(this);
            m_instantEffects.push_back(effect);
        }
    }
    return true;
}

// Only drops the pointer; the mark is already on its way out when it calls this. An unknown mark
// changes nothing.
void HeroObject::RemoveInstantEffects(HeroInstantEffect& mark)
{
    m_instantEffects.erase(
        std::remove(m_instantEffects.begin(), m_instantEffects.end(), &mark), m_instantEffects.end());
}

// Applies one hit and shows it. The result is false only when this hit killed the hero; an evaded
// hit or a hero that cannot fight gives true.
bool HeroObject::UnderAttack(std::int64_t damage)
{
    // Negative damage stands for an evaded attack: only the mark appears and the state is not
    // touched.
    if (damage < 0) {
        Evade();
        return true;
    }
    HeroStateReadyForFight* state = FightReady();
    if (state == nullptr) {
        if (Barrier != nullptr) {
            Barrier->SetActive(false);
        }
        setHPProgress();
        return true;
    }
    // An active shield bonus scales the damage before the state sees it, so the state works with
    // the reduced value.
    if (state->HasBonus(HeroState::ShieldApplied)) {
        damage = Model::CheckedMath::Truncate(
            Model::CommonHeader::Instance().HeroTouchBonus_Shield.Value() * static_cast<float>(damage));
    }
    const bool alive = state->UnderAttack(damage);
    // A tower fighter stands in the arena, over the hidden dungeon field: its hit marks go where it stands.
    Engine::Transform* field = Model::DungeonTowerLink->IsTowerShowing() ? GetTransform().Parent()
        : Controller != nullptr && Controller->BattleField != nullptr    ? &Controller->BattleField->GetTransform()
                                                                         : nullptr;
    const Engine::Vector3 here = GetTransform().LocalPosition();
    if (!alive) {
        hideMessage();
        ClearTouchBonuses();
        // Must be read before DoDestroy, which uses the flag to choose between an immediate and a
        // delayed removal.
        m_bDelayDestroy = state->DelayDestory();
        if (HP != nullptr) {
            HP->SetText("0");
        }
        // A dead tower fighter is not returned to the controller here and keeps its state; only
        // its gauge frame is hidden.
        if (Model::DungeonTowerLink->IsTowerShowing()) {
            if (HPProgressFrame != nullptr) {
                HPProgressFrame->Owner().SetActive(false);
            }
            return false;
        }
        // The drop and the hit effect need the hero's place, so they come before DoDestroy gives
        // the object back.
        SoulstoneDrop::HeroWasDead(GetTransform());
        Effect(Model::EffectType::MonsterHit, {here.x, here.y + 30, 0}, field);
        DoDestroy();
        return false;
    }
    // A shield bearer's guard effect is attached to the hero and moves with it, while the ordinary
    // hit mark stays at the spot in the field.
    if (state->Class() == HeroClass::ShieldBearer) {
        Effect(Model::EffectType::ShieldBearerGuard, {33, 15, 0}, &GetTransform());
    } else {
        Effect(Model::EffectType::MonsterHit, {here.x, here.y + 30, 0}, field);
    }
    setHPProgress();
    if (HP != nullptr && HP->Owner().ActiveSelf()) {
        HP->SetText(std::to_string(state->HP()));
    }
    // A barrier that runs on time shows no count, so the charges are updated only when no timed
    // barrier is active.
    if (!m_bBarrierDurationEnabled && Barrier != nullptr) {
        Barrier->SetActive(state->BarrierCount() > 0);
        if (BarrierCount != nullptr) {
            BarrierCount->SetText(std::to_string(state->BarrierCount()));
        }
    }
    return true;
}

void HeroObject::TranslateCurrentHP(float rate)
{
    if (HeroStateReadyForFight* state = FightReady()) {
        state->TranslateCurrentHP(rate);
    }
}

void HeroObject::TranslateDamage(float rate)
{
    if (HeroStateReadyForFight* state = FightReady()) {
        state->TranslateDamage(rate);
    }
}

bool HeroObject::IsAlive() const
{
    const HeroStateReadyForFight* state = FightReady();
    return state != nullptr && state->IsAlive();
}

Model::IFightingState* HeroObject::FightingState()
{
    return FightReady();
}

Model::IHeroState* HeroObject::State() const
{
    return CurrentState();
}

void HeroObject::SetActive(bool active)
{
    Owner().SetActive(active);
}

void HeroObject::AddBarrierWithEffect(int charges)
{
    if (HeroStateReadyForFight* state = FightReady()) {
        state->AddBarrierWithEffect(charges);
    }
}

void HeroObject::UpdateSelf()
{
    // A hero waiting for its delayed removal no longer moves or acts.
    if (m_bDelayDestroy) {
        return;
    }
    HeroObjectBase::UpdateSelf();
    m_bInit = true;
    HeroStateReadyForFight* state = FightReady();
    if (m_bBarrierDurationEnabled && state != nullptr) {
        // Once the time has run out, setHPLabelText decides whether to hide the barrier or go back
        // to showing its charges.
        if (state->BarrierSecond() <= 0) {
            m_bBarrierDurationEnabled = false;
            setHPLabelText();
        } else if (BarrierCount != nullptr) {
            BarrierCount->SetText("");
        }
    }
}

void HeroObject::GoHome()
{
    HeroStateReadyForFight* state = FightReady();
    if (state == nullptr) {
        return;
    }
    // Only a lancer tries its skill here, and if it works the hero stays; a failed attempt ends
    // like the win of any other class.
    if (state->Class() == HeroClass::Lancer && TrySkill()) {
        ChangeState(HeroStateStay::Get(*state));
    } else {
        ChangeState(HeroStateWin::Get(*state));
    }
}

// Swaps the state and keeps ObjectsStatus in step. The old state is returned last, because
// switchHeroState still needs it.
void HeroObject::ChangeState(HeroState& state)
{
    HeroStateBase* old = m_currentState;
    m_currentState = &state;
    m_myLastNumber = state.Number();
    if (auto* oldHero = dynamic_cast<HeroState*>(old)) {
        // Setting the same state again must not return it, or the hero would go on using a state
        // that had been given up.
        if (oldHero != &state) {
            Model::ObjectsStatus::Instance().switchHeroState(*oldHero, state);
            oldHero->ReturnObject();
        }
    }
    hideMessage();
}

// Swaps the state like ChangeState but leaves ObjectsStatus and the last number alone, for
// fighters that are not tracked there.
void HeroObject::ChangeFighterState(HeroState& state)
{
    HeroStateBase* old = m_currentState;
    m_currentState = &state;
    if (auto* oldHero = dynamic_cast<HeroState*>(old); oldHero != nullptr && oldHero != &state) {
        oldHero->ReturnObject();
    }
    hideMessage();
}

// Only forgets the pointer. The state is not returned, so that must have been taken care of
// elsewhere.
void HeroObject::ClearState()
{
    m_currentState = nullptr;
}

// Makes a second hero with a copied state at the same place. Gives null when there is no state, it
// cannot be cloned or there is no controller, and no hero object is taken in those cases.
HeroObject* HeroObject::Clone()
{
    HeroState* state = CurrentState();
    HeroState* copy = state != nullptr ? state->Clone() : nullptr;
    if (copy == nullptr || Controller == nullptr) {
        return nullptr;
    }
    HeroObject& twin = Controller->getHeroObject();
    twin.Owner().SetName("Clone Hero");
    // The object may come with a figure from earlier use; it is detached before LoadHero picks the
    // right one.
    twin.releaseSkeleton();
    twin.LoadHero(*copy, Controller);
    Engine::Transform& at = twin.GetTransform();
    // The parent is set first, as the copied scale and position are relative to it.
    at.SetParent(GetTransform().Parent());
    at.SetLocalScale(GetTransform().LocalScale());
    at.SetLocalPosition(GetTransform().LocalPosition());
    // Clones made in the tower or in a raid are left out of ObjectsStatus.
    if (!Model::DungeonTowerLink->IsTowerShowing() && !Shell::ShellRaidLink->IsFighting()) {
        Model::ObjectsStatus::Instance().AddHero(twin);
    }
    return &twin;
}

std::string HeroObject::getMessage()
{
    // A hero about to vanish says nothing; otherwise only novices and heroes on their way to the
    // portal have lines.
    if (m_bDelayDestroy) {
        return "";
    }
    if (GetState<HeroStateNovice>() != nullptr) {
        return Model::TextManager::getRandomTextFromSheet(Model::TextSheets::TextSheetType::NoviceDrip);
    }
    if (GetState<HeroStateGoingToPortal>() != nullptr) {
        return Model::TextManager::getRandomTextFromSheet(Model::TextSheets::TextSheetType::HeroDrip);
    }
    return "";
}

int HeroObject::GateClass()
{
    const Model::IFightingState* state = FightingState();
    // -1 means that no fighter stands behind this object.
    return state != nullptr ? state->Class() : -1;
}

Engine::Transform* HeroObject::CloneAtGate()
{
    HeroObject* clone = Clone();
    return clone != nullptr ? &clone->GetTransform() : nullptr;
}

void HeroObject::SetBarrierDuration(float seconds)
{
    if (HeroStateReadyForFight* state = FightReady()) {
        state->SetBarrierSecond(seconds);
        // The refresh also sets the flag for a timed barrier when the seconds are above zero, and
        // UpdateSelf watches that flag for the end.
        setHPLabelText();
    }
}

bool HeroObject::TrySkill()
{
    HeroStateReadyForFight* state = FightReady();
    // The skill itself comes last, so it is not attempted when it is blocked, the hero cannot
    // fight or no skill view exists.
    return !m_bSkillBlocked && state != nullptr && Skill != nullptr && Skill->TrySkill(*state);
}

void HeroObject::ShowSkillIcon()
{
    if (HeroStateReadyForFight* state = FightReady(); state != nullptr && Skill != nullptr) {
        Skill->ShowIcon(state->Class());
    }
}

void HeroObject::DoSacrify()
{
    if (Sacrify != nullptr) {
        Sacrify->Play();
    }
    // Sends DoDestroy down the delayed path, so the object outlives the call and the notifier's
    // animation has time to play.
    m_bDelayDestroy = true;
    DoDestroy();
}

void HeroObject::DoDestroy()
{
    // The tower never waits: clearing the flag makes the removal immediate.
    if (Model::DungeonTowerLink->IsTowerShowing()) {
        m_bDelayDestroy = false;
    }
    if (m_bDelayDestroy) {
        // The state is kept on this path, since the object is still in use until the delay is
        // over.
        delayedDestroy(DelayedDestroySeconds);
        return;
    }
    if (Controller != nullptr) {
        Controller->ReturnHeroObject(*this);
    }
    // Cleared after the return, so the controller still finds the state while it takes the object
    // back.
    ClearState();
}

// Hides the visible parts but not the object itself, so that what is still playing on it can
// finish.
void HeroObject::delayedDestroy(float seconds)
{
    ShowSkeleton(false);
    for (Engine::GameObject* part :
        {SpecialIndicator, SpecialName ? &SpecialName->Owner() : nullptr, HP ? &HP->Owner() : nullptr,
            HPProgressFrame ? &HPProgressFrame->Owner() : nullptr, HPProgress ? &HPProgress->Owner() : nullptr,
            TouchBonusBallon ? &TouchBonusBallon->Owner() : nullptr, WhoAmIcon ? &WhoAmIcon->Owner() : nullptr,
            WhoAmIcon_novice ? &WhoAmIcon_novice->Owner() : nullptr, Barrier}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    if (HeroState* state = CurrentState()) {
        // Without this the balloon would come back, since FixedUpdate shows it for any pending
        // bonus.
        state->ClearAllBonuses();
    }
    if (Controller != nullptr) {
        Controller->DelayedDestroy(seconds, *this);
    }
}

// Brings the hit points, gauge, barrier and special name into line with the state. It has to be
// called after a change of state or barrier time, because the parts do not follow by themselves.
void HeroObject::setHPLabelText()
{
    HeroStateReadyForFight* state = FightReady();
    if (state == nullptr) {
        if (HP != nullptr) {
            HP->Owner().SetActive(false);
        }
        showHPGauge(false);
        return;
    }
    if (HP != nullptr) {
        // The optimised mode drops only the number; the gauge stays.
        const bool shown = !Model::CommonStatus::OptimizeMode();
        HP->Owner().SetActive(shown);
        if (shown) {
            HP->SetText(std::to_string(state->HP()));
        }
    }
    showHPGauge(true);
    setHPProgress();
    if (Barrier != nullptr && BarrierCount != nullptr) {
        // A running time wins over charges: the count is blanked, and the flag tells UpdateSelf to
        // watch for the end.
        if (state->BarrierSecond() > 0) {
            BarrierCount->SetText("");
            m_bBarrierDurationEnabled = true;
            Barrier->SetActive(true);
        } else if (state->BarrierCount() <= 0) {
            Barrier->SetActive(false);
        } else {
            BarrierCount->SetText(std::to_string(state->BarrierCount()));
            Barrier->SetActive(true);
        }
    }
    // The name is looked up once; after that the active label keeps this from running again.
    if (m_bIsSpecialHero && SpecialName != nullptr && !SpecialName->Owner().ActiveSelf()) {
        try {
            SpecialName->SetText(Model::HeroModel::Instance().getDataLevel(state->Class(), 1).StoreName());
        } catch (const std::exception&) {
            // An SS hero has no store row: it is never a special visitor.
        }
        SpecialName->Owner().SetActive(true);
    }
}

void HeroObject::showHPGauge(bool show)
{
    if (HPProgressFrame != nullptr) {
        HPProgressFrame->Owner().SetActive(show);
    }
    if (HPProgress != nullptr) {
        HPProgress->Owner().SetActive(show);
    }
    if (WhoAmIcon != nullptr) {
        // This icon is hidden whether the gauge is shown or not.
        WhoAmIcon->Owner().SetActive(false);
    }
}

void HeroObject::setHPProgress()
{
    if (HPProgress == nullptr || HPProgressFrame == nullptr) {
        return;
    }
    const int full = HPProgressFrame->Width() - 2;
    const HeroStateReadyForFight* state = FightReady();
    // A hero that cannot fight, or one without a maximum, gets a full bar; this also avoids
    // dividing by zero.
    if (state == nullptr || state->MaxHP() <= 0) {
        HPProgress->SetWidth(full);
        return;
    }
    // The division is done in double because the hit points can be larger than a float holds
    // exactly. With a frame of 62, 45 of 90 points give 0.5 * 60 = 30.
    const auto share = static_cast<float>(static_cast<double>(state->HP()) / static_cast<double>(state->MaxHP()));
    HPProgress->SetWidth(static_cast<int>(share * static_cast<float>(full)));
}

// Sets the two icons that tell who the hero is; no text is written. Without a state the name is
// empty.
void HeroObject::setNameLabelText()
{
    const HeroState* state = CurrentState();
    const std::string icon = state != nullptr ? state->IAmWhoIcon() : std::string();
    for (UI::Sprite* who : {WhoAmIcon, WhoAmIcon_novice}) {
        if (who != nullptr) {
            who->SetSpriteName(icon);
        }
    }
}

bool HeroObject::CanSetBonus(int bonus) const
{
    const HeroState* state = CurrentState();
    return state != nullptr && state->CanSetBonus(bonus);
}

void HeroObject::SetBonus(int bonus)
{
    if (HeroState* state = CurrentState()) {
        state->SetBonus(bonus);
    }
}

// A hero that cannot fight counts as not hurt.
bool HeroObject::IsHurt() const
{
    const HeroStateReadyForFight* state = FightReady();
    return state != nullptr && state->HP() < state->MaxHP();
}

void HeroObject::forgetEverywhere()
{
    // RemoveHero is called only while a state is attached, so this must run before the state is
    // cleared.
    if (m_currentState != nullptr) {
        Model::ObjectsStatus::Instance().RemoveHero(*this);
    }
    Model::BattleModel::Instance().LeaveField(*this);
    HeroState::LeaveVillage(*this);
}

void HeroObject::OnDestroy()
{
    // A hero object that goes (its scene closes) leaves every list first, so no save or lookup reaches it.
    forgetEverywhere();
    // Asks for the current controller instead of using the stored pointer, because the controller
    // may already be gone when the scene closes.
    if (HeroViewController* live = HeroViewController::Instance()) {
        live->Forget(*this);
    }
    if (auto* state = CurrentState()) {
        // The state is returned only after the lists have let go of the hero, so none of them can
        // reach a state that has been given up.
        state->ReturnObject();
    }
    m_currentState = nullptr;
}

} // namespace View
