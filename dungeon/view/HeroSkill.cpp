/*
 * Rolls a hero's class skill, applies its effect and runs the visuals that announce it. A fighting
 * state calls TrySkill, which checks the hero and the class's rate and hands over to applyClass;
 * that acts on the state, the monster or the tower and raid links and starts the text and icon.
 * Text, icon and delayed power-up labels share one object and one counter, m_activeCount: starting
 * a show raises it, endShow lowers it, and zero hides the object. Build makes the objects, and
 * Init has to supply the hero before any roll can succeed.
 */
#include "dungeon/view/HeroSkill.h"

#include <array>

#include "data/CommonHeader.h"
#include "data/StoreType.h"
#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "dungeon/BattleModel.h"
#include "dungeon/link/IDungeonRaidLink.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateReadyForFight.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/PowerUpSkillLabel.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroStat.h"
#include "platform/random/Random.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellTowerLink.h"
#include "town/view/TownArt.h"

namespace View {

namespace {

using Model::StoreType;

constexpr std::int32_t of(StoreType type)
{
    return static_cast<std::int32_t>(type);
}

// An empty string means none: showText and ShowIcon return on it without starting a show.
struct Look {
    const char* text;
    const char* icon;
};

// Text key and icon by class; classes that only count show neither.
constexpr std::array<Look, 29> Looks{{
    {"HeroSkillHP2X", "skill_hp"},
    {"HeroSkillFireBall", "skill_fireball"},
    {"HeroSkillHide", "skill_hide"},
    {"HeroSkillCriRate", "skill_crirate"},
    {"HeroSkillStay", "skill_stay"},
    {"HeroSkillCriPower", "skill_cripower"},
    {"HeroSkillSummon", "skill_summon"},
    {"TextSkillRevive", "skill_revive"},
    {"HeroSkillCounter", "skill_counter"},
    {"HeroSkillEnhance", "skill_enhance"},
    {"HeroSkillStun", "skill_stun"},
    {"", ""},
    {"", "skill_barrier"},
    {"HeroSkillHolyPower", "skill_holy"},
    {"HeroSkillHP2X", "skill_hp"},
    {"HeroSkillAttSpeed", "skill_attspeed"},
    {"HeroSkillFriend", "skill_friend"},
    {"HeroSkillBomb", "skill_bomb"},
    {"HeroSkillGift", "skill_gift"},
    {"HeroSkillFastAtt", "skill_fastatt"},
    {"HeroSkillBat", "skill_bat"},
    {"HeroSkillPoison", "skill_poison"},
    {"", ""},
    {"", ""},
    {"HeroSkillFastAtt", "skill_fastatt"},
    {"HeroSkillStun2", "skill_stun"},
    {"HeroSkillStun3", "skill_heal"},
    {"", ""},
    {"HeroSkillStun", ""},
}};

constexpr float TextRise = 40;
// The text takes 0.6 seconds to rise and is then held for TextHoldSeconds, so it outlasts the
// icon's 0.5 seconds and is normally the show that hides the object.
constexpr float TextSeconds = 0.6f;
constexpr float IconSeconds = 0.5f;
constexpr float WeakenHeight = 100;
constexpr float PoisonHeight = 150;
constexpr float BombHeight = 30;

// Null for a battler that is not a HeroObject; callers have to check.
HeroObject* heroOf(Model::IBattleHero& hero)
{
    return dynamic_cast<HeroObject*>(&hero);
}

// The parent is set before the position, so `at` is an offset from the parent.
Engine::GameObject& child(Engine::GameObject& parent, const char* name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

UI::Label& skillLabel(Engine::GameObject& object, int size, const char* colour)
{
    auto& text = object.AddComponent<UI::Label>();
    text.SetFontSize(size);
    text.SetColour(UI::Colour::FromHex(colour));
    text.SetDepth(TownArt::MarkDepth + 6);
    object.AddComponent<DynamicFontHelper>();
    return text;
}

} // namespace

// Makes one root under the hero that holds the icon and the text, plus a hidden power-up label
// that serves as the template for powerUpAfter.
HeroSkill& HeroSkill::Build(Engine::GameObject& hero)
{
    Engine::GameObject& root = child(hero, "HeroSkill", {0, 150, 0});
    auto& skill = root.AddComponent<HeroSkill>();

    Engine::GameObject& icon = child(root, "Image", {0, 30, 0});
    skill.Image = &icon.AddComponent<UI::Sprite>();
    skill.Image->SetAtlas(Atlas);
    skill.Image->SetDimensions(40, 40);
    skill.Image->SetDepth(TownArt::MarkDepth + 6);
    skill.Tween = &icon.AddComponent<UI::TweenScale>();
    skill.Tween->From = {0, 0, 1};
    skill.Tween->To = {1, 1, 1};
    skill.Tween->SetDuration(IconSeconds);
    // The end of the pop is what takes the icon's share off m_activeCount; without this callback
    // the object would stay active.
    skill.Tween->SetOnFinished([&skill] { skill.Finished(); });

    skill.BonusLabel = &skillLabel(child(root, "BonusLabel", {}), 18, "D84315");
    Engine::GameObject& rising = skill.Owner();
    // The position tween sits on the root, so icon and text rise together, from y 150 to 190; the
    // alpha tween below sits on the label and fades the text only.
    skill.BonusTweenPos = &rising.AddComponent<UI::TweenPosition>();
    skill.BonusTweenPos->From = root.GetTransform().LocalPosition();
    skill.BonusTweenPos->To = skill.BonusTweenPos->From + Engine::Vector3{0, TextRise, 0};
    skill.BonusTweenPos->SetDuration(TextSeconds);
    skill.BonusTweenAlpha = &skill.BonusLabel->Owner().AddComponent<UI::TweenAlpha>();
    skill.BonusTweenAlpha->From = 0;
    skill.BonusTweenAlpha->To = 1;
    skill.BonusTweenAlpha->SetDuration(TextSeconds);
    // Only the alpha tween reports its end. Both text tweens last equally long, and a second
    // callback would end the same show twice.
    skill.BonusTweenAlpha->SetOnFinished([&skill] { skill.FinishBonusTween(); });

    // Beside the skill's object, not under it: the labels go on rising after the skill's shows have hidden it.
    skill.PowerUpLabel = &child(hero, "PowerUpLabel", {0, 140, 0});
    skillLabel(*skill.PowerUpLabel, 16, "6A2DB8");
    skill.PowerUpLabel->SetActive(false);
    return skill;
}

std::string HeroSkill::TextKey(std::int32_t type)
{
    // The range check also covers -1, the value m_class holds before the first roll.
    return type >= 0 && type < static_cast<std::int32_t>(Looks.size()) ? Looks[type].text : "";
}

std::string HeroSkill::IconName(std::int32_t type)
{
    return type >= 0 && type < static_cast<std::int32_t>(Looks.size()) ? Looks[type].icon : "";
}

// Resets what a pooled hero's earlier life left behind. Routines are stopped before the counter is
// zeroed, so that no pending hold or label delay carries over into the new life.
void HeroSkill::Init(HeroObject& parent)
{
    m_parent = &parent;
    StopAllRoutines();
    // A show of the previous life that never ended (its object went back to the pool mid-show) must not hold
    // this life's component visible, nor end one of its shows.
    m_activeCount = 0;
    for (const auto& label : m_powerUpLabels) {
        if (Engine::GameObject* left = label.Get()) {
            left->Destroy();
        }
    }
    m_powerUpLabels.clear();
    Owner().SetActive(false);
    BonusLabel->SetAlpha(0);
    BonusLabel->Owner().SetActive(false);
    // From the rise's start: a life cut short mid-rise leaves the object part way up.
    BonusTweenPos->Sample(0);
    // Read only after the tween was sampled at its start; holdText later returns the object to
    // this spot.
    m_bonusLabelInitPos = GetTransform().LocalPosition();
    for (UI::Tweener* tween : std::array<UI::Tweener*, 3>{Tween, BonusTweenPos, BonusTweenAlpha}) {
        tween->SetEnabled(false);
    }
    m_skillCounts = 0;
    // At zero scale the icon stays invisible even when a text show activates the object.
    Image->GetTransform().SetLocalScale({0, 0, 1});
}

bool HeroSkill::TrySkill(HeroStateReadyForFight& state)
{
    // A roll for a state its hero has already left, or for a hero that has gone back to its pool, does nothing.
    if (m_parent == nullptr || m_parent->FightReady() != &state || !m_parent->Owner().ActiveInHierarchy()) {
        return false;
    }
    const std::int32_t type = state.Class();
    // Stored before the roll because Show takes the icon's class from here.
    m_class = type;
    // Classes below SSClassStart roll only for an epic hero; those from SSClassStart on roll
    // regardless.
    if (!state.IsEpic() && type < of(StoreType::SSClassStart)) {
        return false;
    }
    // at() throws for a class outside the rate table, so the table needs an entry for each class
    // that gets this far.
    const float rate = Model::CommonHeader::Instance().HeroSkillRate.at(static_cast<std::size_t>(type)).Value();
    if (!QMModel::SecValueDice::Test(rate)) {
        return false;
    }
    return applyClass(state, type);
}

// Runs the effect of a successful roll. The result tells the calling state whether the skill
// fired, so a branch that returns false must leave no effect behind. Branches that call showText
// themselves pass false to fired, or skip fired, so that the text is not started twice.
bool HeroSkill::applyClass(HeroStateReadyForFight& state, std::int32_t type)
{
    const bool tower = Shell::ShellTowerLink->IsFighting();
    const bool raid = Shell::ShellRaidLink->IsFighting();
    HeroObject& hero = *m_parent;
    switch (static_cast<StoreType>(type)) {
    case StoreType::Warrior:
        state.MaxHPBonus(2);
        return fired(type);
    case StoreType::Thief:
        showText(type);
        state.Hide(true);
        return fired(type, false);
    case StoreType::Archer:
        state.Stat().CriticalRateBonus += 10;
        return fired(type);
    case StoreType::Witch:
        state.Stat().CriticalDamageBonus += 0.5f;
        return fired(type);
    case StoreType::BlackMagician:
        state.Rescue();
        state.RescueEffect();
        return fired(type);
    case StoreType::Knight:
        showText(type);
        state.Stat().TranslateDamage(1.5f);
        return fired(type, false);
    case StoreType::Fighter:
        // In the tower the link is asked first, and the monster is stunned only if it returns
        // false; outside the tower the link is not called at all.
        if (!tower || !Model::DungeonTowerLink->TowerStunTarget(hero, 1, false)) {
            stunMonster(1, false);
        }
        return fired(type);
    case StoreType::Necromancer:
        // Succeeds while the count is 0 to 99, so 100 times in a life; after that it returns
        // false. Neither text nor icon is started here.
        return m_skillCounts < NecromancerLimit && countOnly();
    case StoreType::Paladin:
        if (tower) {
            Model::DungeonTowerLink->TowerSetHolyPower(state);
        } else if (Engine::GameObject* field = monster()) {
            if (auto* view = field->GetComponent<MonsterObject>()) {
                view->SetHolyPower();
            }
        }
        return fired(type);
    case StoreType::ElfWarrior:
        state.MaxHPBonus(2);
        showText(type);
        if (Skeletal::SkeletonAnimation* skeleton = hero.HeroAnimation()) {
            Engine::Transform& at = skeleton->GetTransform();
            const Engine::Vector3 scale = at.LocalScale();
            // Scaling the current x rather than setting it keeps its sign, so a mirrored skeleton
            // at -1 becomes -1.3 and still faces the same way.
            at.SetLocalScale({scale.x * 1.3f, scale.y * 1.3f, scale.z});
        }
        return fired(type, false);
    case StoreType::ElfArcher:
        showText(type);
        state.AttackSpeedBonus(0.5f);
        return fired(type, false);
    case StoreType::Angel:
        showText(type);
        angelClones(state);
        return fired(type, false);
    case StoreType::Devil:
        devilBomb(state);
        return fired(type);
    case StoreType::WitchDocter:
    case StoreType::Alchemist:
        // The WitchDocter weakens on the first success of a life only; later ones return true and
        // just count. The Alchemist poisons on each success.
        if (type == of(StoreType::WitchDocter) && m_skillCounts != 0) {
            return countOnly();
        }
        showText(type);
        Show();
        if (type == of(StoreType::WitchDocter)) {
            weaken();
        } else {
            poison();
        }
        return countOnly();
    case StoreType::LordOfTerror:
        // Only the first success of a life stuns; later ones just count. In a raid the branch
        // returns false before anything is counted, so the count stays at zero there.
        if (m_skillCounts != 0) {
            return countOnly();
        }
        if (raid) {
            return false;
        }
        if (tower) {
            Model::DungeonTowerLink->TowerStunAllEnemies(2, true);
        } else {
            stunMonster(2, true);
        }
        return fired(type);
    case StoreType::HighPriest:
        if (raid) {
            return false;
        }
        highPriestHeal(state);
        return fired(type);
    case StoreType::BeastFighter:
        // The counter advances even when the branch returns false. Starting from 0, it fires on
        // the 1st, 11th and 21st successful roll. Init leaves it alone, so the rhythm runs on
        // through later lives, and m_skillCounts is not raised here.
        if (m_internalCount++ % BeastFighterEvery != 0) {
            return false;
        }
        showText(type);
        return true;
    default:
        // Classes past BeastFighter or without a text only count: the caller gets true, and
        // nothing is shown.
        if (type > of(StoreType::BeastFighter) || TextKey(type).empty()) {
            return countOnly();
        }
        // Classes whose effect is their caller's (fireball, summon, counter, staying, fast attacks, the gift).
        return fired(type);
    }
}

// Returns true in all cases, so applyClass can return its result directly.
bool HeroSkill::fired(std::int32_t type, bool withText)
{
    if (withText) {
        showText(type);
    }
    Show();
    return countOnly();
}

bool HeroSkill::countOnly()
{
    ++m_skillCounts;
    return true;
}

void HeroSkill::showText(std::int32_t type)
{
    const std::string key = TextKey(type);
    if (!key.empty()) {
        showBonus(Model::TextManager::Instance().Get(key));
    }
}

// Adds translucent copies of the angel to whichever battle is running: the tower, the raid or the
// ordinary field. A unique hero gets exactly one copy, others a random number.
void HeroSkill::angelClones(HeroStateReadyForFight& state)
{
    Platform::Random& random = Platform::Random::Instance();
    const int clones = state.IsUnique() ? 1 : random.Range(1, MaxAngelClones + 1);
    const bool tower = Shell::ShellTowerLink->IsFighting();
    const bool raid = Shell::ShellRaidLink->IsFighting();
    for (int i = 0; i < clones; ++i) {
        HeroObject* twin = m_parent->Clone();
        // Running out of clones ends the loop early; those already made stay, and the caller still
        // counts the skill as fired.
        if (twin == nullptr) {
            return;
        }
        Engine::Transform& at = twin->GetTransform();
        const Engine::Vector3 from = at.LocalPosition();
        const auto dx = static_cast<float>(random.Range(-CloneSpread, CloneSpread));
        const auto dy = static_cast<float>(random.Range(-CloneSpread, CloneSpread));
        // The offset is added to the clone's own starting position, up to CloneSpread on either
        // axis, so that several clones do not stand on one spot.
        at.SetLocalPosition({from.x + dx, from.y + dy, from.z});
        HeroObject::Effect(Model::EffectType::DuplicatorGate, {}, &at);
        // A clone never rolls a skill of its own, so angels do not multiply without end.
        twin->BlockSkill();
        // The skeleton is set up before its alpha is changed, since the alpha belongs to the
        // skeleton that HeroAnimation then returns.
        twin->setCharacterSkeleton();
        if (Skeletal::SkeletonAnimation* skeleton = twin->HeroAnimation()) {
            skeleton->SetAlpha(0.7f);
        }
        if (tower) {
            Model::DungeonTowerLink->TowerAddCloneHero(*twin);
            // The clone joins the tower before its maximum HP is reported, and the report is
            // skipped when it has no fighting state.
            if (HeroStateReadyForFight* copy = twin->FightReady()) {
                Model::DungeonTowerLink->TowerHPIncreased(copy->MaxHP(), *twin);
            }
        }
        if (raid) {
            Model::DungeonRaidLink->RaidAddHero(*twin);
        } else if (!tower) {
            // Only the ordinary field sets the HP label here; in the tower and the raid the clone
            // is handed to the link instead.
            twin->setHPLabelText();
        }
    }
}

void HeroSkill::devilBomb(HeroStateReadyForFight& state)
{
    // The hero's damage times a random whole factor, so 200 damage with a factor of 3 gives 600.
    // The product is formed as a double and brought back to 64 bits by Truncate.
    const std::int64_t damage
        = Model::CheckedMath::Truncate(static_cast<double>(state.Damage()) * Platform::Random::Instance().Range(1, 11));
    if (Model::DungeonTowerLink->IsTowerShowing()) {
        // In the tower the explosion plays at the devil itself, whether or not a living target is
        // found to take the damage.
        HeroObject::Effect(Model::EffectType::Explosion, {}, &m_parent->GetTransform());
        if (HeroObjectBase* target = Model::DungeonTowerLink->TowerTargetOf(*m_parent);
            target != nullptr && target->IsAlive()) {
            Model::DungeonTowerLink->TowerAttackTarget(*target, damage);
        }
        return;
    }
    // The kill this may bring sends the field home and returns `state` to its pool: nothing of it is read after.
    Model::BattleModel::Instance().AttackMonster(damage, of(StoreType::Devil), true);
    // The monster's object is looked up after the attack, since the hit may have changed what
    // stands on the field.
    if (Engine::GameObject* field = monster()) {
        HeroObject::Effect(Model::EffectType::Explosion, {0, BombHeight, 0}, &field->GetTransform());
    }
}

// Hands the target's damage the factor 0.95, in the tower to the hero's current opponent and
// elsewhere to the battle's monster.
void HeroSkill::weaken()
{
    if (Shell::ShellTowerLink->IsFighting()) {
        if (HeroObjectBase* target = Model::DungeonTowerLink->TowerTargetOf(*m_parent)) {
            // The captain's damage is its own record's, which no skill changes: only a hero is weakened.
            if (auto* hero = dynamic_cast<HeroObject*>(target)) {
                hero->TranslateDamage(0.95f);
            }
            // The target's local position counts from its parent, so the two are passed together;
            // with another parent the effect would land elsewhere.
            HeroObject::Effect(
                Model::EffectType::Weaken, target->GetTransform().LocalPosition(), target->GetTransform().Parent());
        }
        return;
    }
    if (Engine::GameObject* field = monster()) {
        HeroObject::Effect(Model::EffectType::Weaken, {0, WeakenHeight, 0}, &field->GetTransform());
    }
    // The model's monster is fetched separately from its object on screen, so the weakening
    // applies even when there is no object to show the effect on.
    if (Model::IMonsterObject* target = Model::BattleModel::Instance().CurrentMonster()) {
        target->TranslateDamage(0.95f);
    }
}

// Follows the same paths as weaken, but acts on current HP with the factor 0.99, which takes off
// one percent.
void HeroSkill::poison()
{
    if (Shell::ShellTowerLink->IsFighting()) {
        if (HeroObjectBase* target = Model::DungeonTowerLink->TowerTargetOf(*m_parent)) {
            // The captain has no share of its HP to lose, only its own hit rule: only a hero is poisoned.
            if (auto* hero = dynamic_cast<HeroObject*>(target)) {
                hero->TranslateCurrentHP(0.99f);
            }
            HeroObject::Effect(
                Model::EffectType::Poison, target->GetTransform().LocalPosition(), target->GetTransform().Parent());
        }
        return;
    }
    if (Engine::GameObject* field = monster()) {
        HeroObject::Effect(Model::EffectType::Poison, {0, PoisonHeight, 0}, &field->GetTransform());
    }
    if (Model::IMonsterObject* target = Model::BattleModel::Instance().CurrentMonster()) {
        target->TranslateCurrentHP(0.99f);
    }
}

void HeroSkill::highPriestHeal(HeroStateReadyForFight& state)
{
    // A thousandth of the priest's damage, cut to a whole number: 25,400 gives 25, and anything
    // below 1,000 gives 0.
    const std::int64_t heal = Model::CheckedMath::Truncate(static_cast<double>(state.Damage()) * 0.001);
    if (Shell::ShellTowerLink->IsFighting()) {
        Model::DungeonTowerLink->TowerHealSide(*m_parent, heal);
        return;
    }
    // A copy: nothing here changes the field, but the list is the battle's.
    const std::vector<Model::IBattleHero*> field = Model::BattleModel::Instance().InFieldHeros();
    for (Model::IBattleHero* battler : field) {
        HeroObject* hero = heroOf(*battler);
        // Battlers without a fighting state are passed over, as there is nothing to heal; the
        // label is refreshed after the heal so that it shows the new HP.
        if (hero != nullptr && hero->FightReady() != nullptr) {
            hero->FightReady()->Heal(heal);
            hero->setHPLabelText();
        }
    }
}

void HeroSkill::stunMonster(float seconds, bool fromSSClassHero)
{
    Model::BattleModel::Instance().StunMonster(seconds, fromSSClassHero);
}

// Needs m_parent, so Init must have run. Null without a controller or while the controller has no
// monster; callers check for it.
Engine::GameObject* HeroSkill::monster() const
{
    return m_parent->Controller != nullptr ? m_parent->Controller->Monster : nullptr;
}

void HeroSkill::Show()
{
    ShowIcon(m_class);
}

void HeroSkill::ShowIcon(std::int32_t type)
{
    const std::string icon = IconName(type);
    // Left before the counter is raised: with no tween started, nothing would ever lower it again.
    if (icon.empty()) {
        return;
    }
    ++m_activeCount;
    Owner().SetActive(true);
    Image->SetSpriteName(icon);
    Tween->SetEnabled(true);
    Tween->ResetToBeginning();
    // Sets the starting scale at once, so the new icon is not seen at its old size before the
    // tween's first step.
    Image->GetTransform().SetLocalScale({0, 0, 1});
    Tween->PlayForward();
}

void HeroSkill::showBonus(const std::string& text)
{
    // Counted separately from the icon. A roll that shows both brings an idle counter to 2; the
    // icon's end leaves 1, and the object hides only when the text's hold is over.
    ++m_activeCount;
    Owner().SetActive(true);
    BonusLabel->Owner().SetActive(true);
    BonusLabel->SetText(text);
    for (UI::Tweener* tween : std::array<UI::Tweener*, 2>{BonusTweenPos, BonusTweenAlpha}) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HeroSkill::FinishBonusTween()
{
    // The hold runs as a routine because this is called from the tween's end and cannot wait there
    // itself.
    StartRoutine(holdText());
}

Engine::Routine HeroSkill::holdText()
{
    co_await Engine::WaitForSeconds(TextHoldSeconds);
    BonusLabel->SetAlpha(0);
    BonusLabel->Owner().SetActive(false);
    // The rise carried the whole object up by TextRise, icon included; without this return, a
    // later icon shown without text would pop 40 higher.
    GetTransform().SetLocalPosition(m_bonusLabelInitPos);
    endShow();
}

void HeroSkill::Finished()
{
    // Hides the icon by scale, because the object itself may have to stay active for a text still
    // on show.
    Image->GetTransform().SetLocalScale({0, 0, 1});
    endShow();
}

void HeroSkill::endShow()
{
    // The check for a positive count keeps an end that arrives after Init's reset from pushing the
    // counter below zero, which would upset later shows.
    if (m_activeCount > 0 && --m_activeCount == 0) {
        Owner().SetActive(false);
    }
}

bool HeroSkill::IsShowing() const
{
    return Owner().ActiveSelf();
}

void HeroSkill::ShowPowerUpLabel(float delay)
{
    if (m_parent == nullptr || !m_parent->Owner().ActiveInHierarchy()) {
        return;
    }
    // The waiting label counts as a show, so an icon or text that ends during the delay cannot
    // hide the object before the routine is done.
    ++m_activeCount;
    Owner().SetActive(true);
    StartRoutine(powerUpAfter(delay));
}

Engine::Routine HeroSkill::powerUpAfter(float delay)
{
    co_await Engine::WaitForSeconds(delay);
    Engine::GameObject& label = PowerUpSkillLabel::CloneOf(*PowerUpLabel);
    // Kept as a weak reference: a label that is destroyed on its own reads as null, and Init
    // removes those still left.
    m_powerUpLabels.emplace_back(&label);
    endShow();
}

// Counts the labels that still exist; entries of destroyed ones stay in the list until Init clears
// it, so its size would be too high.
std::size_t HeroSkill::PowerUpLabelCount() const
{
    std::size_t count = 0;
    for (const auto& label : m_powerUpLabels) {
        count += label.Get() != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace View
