/*
 * Runs the monster of the battle field through entering, fighting and dying. setStat and
 * setExterior prepare it, beginAppear fades it in, and LateUpdate then drives its breathing,
 * attack timer, stun, time gauge and the quake of the main panel. UnderAttack takes health off and
 * at zero calls die, whose animation leads into a fade-out; the end of that fade asks BattleModel
 * to prepare the next battle. The figure is a separate object replaced for each monster, while
 * this component stays and is refilled.
 */
#include "dungeon/view/MonsterObject.h"

#include <algorithm>
#include <cmath>

#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/LanguageFreeText.h"
#include "dungeon/BattleModel.h"
#include "dungeon/BossBooking.h"
#include "dungeon/EffectManager.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/view/BossMagic.h"
#include "dungeon/view/FieldArt.h"
#include "dungeon/view/MonsterDamageEffect.h"
#include "dungeon/view/MonsterInstantEffect.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/SecValueDice.h"
#include "heroes/CheckedMath.h"
#include "platform/random/Random.h"
#include "platform/text/StringFormat.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

constexpr const char* AttackAnimation = "attack";
constexpr const char* DeadAnimation = "dead";
constexpr float BreathStep = 0.002f;
constexpr float BreathLow = 0.95f;
constexpr int RedBelowSeconds = 6;
constexpr float QuakeReach = 16;

bool isBossNow()
{
    return Model::BossBooking::Instance().IsBossNow();
}

void playSound(SoundType type, float volume = SoundManager::DefaultVolume)
{
    // Without a sound manager the call is silent.
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, false);
    }
}

// The text key of a resistance's label and of the word that flies when a hit is resisted.
struct ResistanceTexts {
    // Both are null when there is nothing to show, and the callers test for that.
    const char* label;
    const char* word;
};

ResistanceTexts resistanceTexts(Model::MonsterResistance resistance)
{
    using R = Model::MonsterResistance;
    switch (resistance) {
    case R::PhysicalResistance:
        return {"PhysResis", "Resistance"};
    case R::MagicalResistance:
        return {"MagicResis", "Resistance"};
    case R::RangeResistance:
        return {"RangeResis", "Resistance"};
    case R::MilliResistance:
        return {"MilliResis", "Resistance"};
    case R::PhysicalImmune:
        return {"PhysImmune", "Immune"};
    case R::MagicalImmune:
        return {"MagicImmune", "Immune"};
    case R::RangeImmune:
        return {"RangeImmune", "Immune"};
    case R::MilliImmune:
        return {"MilliImmune", "Immune"};
    default:
        break;
    }
    return {nullptr, nullptr};
}

} // namespace

void MonsterObject::Start()
{
    m_instance = this;
    Model::BattleModel::Instance().SetMonster(this);
    if (GameMainPanel != nullptr) {
        // The quake shifts the panel around this place and has to find its way back to it.
        m_panelRest = GameMainPanel->GetTransform().LocalPosition();
    }
    m_bIsOptimized = Model::CommonStatus::OptimizeMode();
    if (HP != nullptr) {
        HP->Owner().SetActive(!m_bIsOptimized);
    }
    if (HPProgressFrame != nullptr) {
        // Hidden until setStat brings in a monster.
        HPProgressFrame->Owner().SetActive(false);
    }
}

void MonsterObject::OnDestroy()
{
    // Both registrations are cleared just when they still point here, so a monster that has
    // registered since keeps its place.
    if (m_instance == this) {
        m_instance = nullptr;
    }
    if (Model::BattleModel::Instance().CurrentMonster() == this) {
        Model::BattleModel::Instance().SetMonster(nullptr);
    }
    if (GameMainPanel != nullptr) {
        // The monster may go in the middle of a quake, which would leave the panel shifted.
        GameMainPanel->GetTransform().SetLocalPosition(m_panelRest);
    }
}

bool MonsterObject::BlockTimeSpend() const
{
    return m_blockTimeSpend || Model::BuffStatus::Instance().BlockTimeSpend();
}

const Skeletal::SkeletonAnimation* MonsterObject::Figure() const
{
    // m_monsterObject is a plain pointer into the figure, so it counts only while the weak
    // reference says the figure is alive.
    return m_currentMonster.Get() != nullptr ? m_monsterObject : nullptr;
}

void MonsterObject::Update()
{
    // Asks again every frame until setExterior has run once; later monsters are requested at the
    // end of the fade-out.
    if (!m_prepared) {
        Model::BattleModel::Instance().prepareBattle();
    }
}

void MonsterObject::FixedUpdate()
{
    const bool optimized = Model::CommonStatus::OptimizeMode();
    if (HP != nullptr && optimized != m_bIsOptimized) {
        HP->Owner().SetActive(!optimized);
        if (!optimized) {
            showHP();
        }
    }
    m_bIsOptimized = optimized;
}

void MonsterObject::LateUpdate()
{
    const float seconds = Engine::Time::DeltaTime();
    const bool blocked = BlockTimeSpend();
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    // The fight clock stands still during a fade and while time is blocked. The time gauge is
    // worked out from it.
    if (m_animating == Fade::None && !blocked) {
        status.BattleTimeWithThisMonster.SetValue(status.BattleTimeWithThisMonster.Value() + seconds);
    }
    // A stun wears off even while time is blocked, unlike the fight clock and the attack timer.
    if (m_isStun) {
        m_stunDuration -= seconds;
        if (m_stunDuration <= 0) {
            if (Engine::GameObject* effect = StunEffect.Get()) {
                effect->Destroy();
            }
            m_isStun = false;
            m_stunDuration = 0;
        }
    }
    if (m_state == State::Fighting) {
        // During the attack animation the figure neither breathes nor counts toward the next blow.
        // The blow lands when the animation's length has passed, by this counter and not by the
        // skeleton's complete event.
        if (m_bAttackAnimation) {
            m_attackAnimationSpend += seconds;
            if (m_attackAnimationSpend >= m_attackAnimationDuration) {
                landAttack();
            }
        } else {
            breathe();
            if (!blocked) {
                runAttackTimer(seconds);
            }
        }
    } else if (m_animating != Fade::None) {
        advanceFade(seconds);
    }
    // die has hidden the gauge, and an update here could bring it back while the monster falls.
    if (m_state != State::Dying) {
        updateTimeGauge();
    }
    if (m_quakeLeft > 0 && GameMainPanel != nullptr) {
        m_quakeLeft -= seconds;
        // Each shake starts from the rest place and not from the last one, so the shifts do not
        // add up, and the final pass puts the panel exactly back.
        Engine::Vector3 at = m_panelRest;
        if (m_quakeLeft > 0) {
            auto& random = Platform::Random::Instance();
            // A point inside the unit sphere, by rejection.
            float x = 0, y = 0, z = 0;
            do {
                x = random.Range(-1.0f, 1.0f);
                y = random.Range(-1.0f, 1.0f);
                z = random.Range(-1.0f, 1.0f);
            } while (x * x + y * y + z * z > 1);
            // Inside the unit sphere x and y end up between -24 and 8 units off the rest place, z
            // between -16 and 16.
            at = {m_panelRest.x + QuakeReach * x - QuakeReach / 2, m_panelRest.y + QuakeReach * y - QuakeReach / 2,
                m_panelRest.z + QuakeReach * z};
        }
        GameMainPanel->GetTransform().SetLocalPosition(at);
    }
}

void MonsterObject::landAttack()
{
    const float chance = Model::CommonHeader::Instance().BossSkillProbability.Value();
    // The dice come last, so they are thrown only for a boss without holy power that has made more
    // than AttacksBeforeSkill ordinary blows since its last skill.
    if (!m_holyPower && isBossNow() && m_lastBossAttackCount > AttacksBeforeSkill
        && QMModel::SecValueDice::Test(chance)) {
        UseBossSkill(static_cast<BossSkill>(Platform::Random::Instance().Range(0, 3)));
    } else {
        std::int64_t damage = m_damage.Value();
        // Holy power turns the sign of one blow, 500 becoming -500, and is used up by it. It also
        // holds back a boss skill for that blow.
        if (m_holyPower) {
            damage = -damage;
            m_holyPower = false;
        }
        ++m_lastBossAttackCount;
        Model::BattleModel::Instance().AttackHero(damage);
    }
    // Ends the attack phase, so breathing and the timer go on from the next frame.
    m_bAttackAnimation = false;
    m_attackAnimationSpend = 0;
}

void MonsterObject::UseBossSkill(BossSkill skill)
{
    Model::BattleModel& battle = Model::BattleModel::Instance();
    switch (skill) {
    case BossSkill::Thunder:
        BossThunderMagic::Fire();
        battle.DecreaseAllHeroHP(20);
        break;
    case BossSkill::Earth:
        BossEarthMagic::Fire();
        // Twice the monster's own damage, multiplied through CheckedMath because the damage can be
        // very large.
        battle.AttackAllHero(Model::CheckedMath::Mul(m_damage.Value(), 2));
        break;
    case BossSkill::Wind:
        BossWindMagic::Fire();
        battle.DecreaseAllHeroHP(50);
        break;
    }
    // Whichever skill was used, the count of ordinary blows starts over and the panel quakes.
    m_lastBossAttackCount = 0;
    m_quakeLeft = EarthquakeSeconds;
}

void MonsterObject::runAttackTimer(float seconds)
{
    if (m_isStun) {
        return;
    }
    if (!Model::BattleModel::Instance().isFighting()) {
        // Time gathered outside a fight is dropped, so the next fight opens with a full attack
        // interval.
        m_attackDelta.SetValue(0);
        return;
    }
    m_attackDelta.SetValue(m_attackDelta.Value() + seconds);
    if (m_attackDelta.Value() < m_attackSpeed.Value()) {
        return;
    }
    // Breathing rests during the attack and resumes from full height afterwards.
    scaleAnimationProg = 1;
    // The overshoot is kept, so frame length does not slow the rhythm: with an interval of 2 s, a
    // count of 2.03 leaves 0.03 for the next blow.
    m_attackDelta.SetValue(m_attackDelta.Value() - m_attackSpeed.Value());
    if (m_monsterObject != nullptr && m_currentMonster.Get() != nullptr) {
        m_monsterObject->SetAnimation(AttackAnimation, false);
    }
    // Set even without a figure; the blow is timed by LateUpdate and still lands.
    m_bAttackAnimation = true;
}

void MonsterObject::breathe()
{
    // The step is per frame: from 1 down to 0.95 takes about 25 frames, and as many back up.
    scaleAnimationProg += scaleAnimDirection ? BreathStep : -BreathStep;
    if (scaleAnimationProg <= BreathLow) {
        scaleAnimationProg = BreathLow;
        scaleAnimDirection = true;
    } else if (scaleAnimationProg >= 1) {
        scaleAnimationProg = 1;
        scaleAnimDirection = false;
    }
    if (Engine::GameObject* figure = m_currentMonster.Get()) {
        // The negative x mirrors the figure, and only the height breathes. setExterior uses the
        // same mirroring.
        figure->GetTransform().SetLocalScale({-scaleAnimation, scaleAnimation * scaleAnimationProg, 1});
    }
}

void MonsterObject::advanceFade(float seconds)
{
    m_animDelta += seconds;
    // Capped at 1, so a long frame cannot push the alpha out of its range.
    const float f = std::min(m_animDelta / m_animationDur, 1.0f);
    if (m_animating == Fade::Out) {
        applyAlpha(1 - f);
        if (f >= 1) {
            // Cleared before prepareBattle: if that call leads to beginAppear, the new fade-in
            // must not be wiped out afterwards.
            m_animating = Fade::None;
            if (Name != nullptr) {
                Name->SetText("");
            }
            if (HP != nullptr) {
                HP->SetText("");
            }
            Model::BattleModel::Instance().prepareBattle();
        }
        return;
    }
    applyAlpha(f);
    if (f < 1) {
        return;
    }
    m_animating = Fade::None;
    m_state = State::Fighting;
    // setStat leaves the health at 0, and it is filled here when the monster is fully visible.
    // Health that is already above 0 is kept.
    if (m_curHP.Value() == 0) {
        m_curHP.SetValue(m_maxHp.Value());
    }
    const bool boss = isBossNow();
    if (RemainTimeGaugeFrame != nullptr) {
        RemainTimeGaugeFrame->SetActive(!boss);
    }
    m_bAttackAnimation = false;
    updateHPBar();
    m_lastBossAttackCount = 0;
    if (BossAura != nullptr) {
        // The aura waits for the end of the fade-in, as applyAlpha does not fade it.
        BossAura->SetActive(boss);
    }
}

void MonsterObject::applyAlpha(float alpha)
{
    if (m_monsterObject != nullptr && m_currentMonster.Get() != nullptr) {
        m_monsterObject->SetAlpha(alpha);
    }
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (UI::Widget* widget :
        {static_cast<UI::Widget*>(ResistanceLabel), static_cast<UI::Widget*>(Name), HPProgressFrame}) {
        if (widget != nullptr) {
            widget->SetAlpha(alpha);
        }
    }
}

void MonsterObject::updateTimeGauge()
{
    if (RemainTimeGaugeFrame == nullptr) {
        return;
    }
    if (isBossNow()) {
        RemainTimeGaugeFrame->SetActive(false);
        return;
    }
    const float limit = Model::MonsterModel::ClearLimitTime();
    const float spent = Model::CommonStatus::Instance().BattleTimeWithThisMonster.Value();
    // Once the limit is used up the gauge disappears, which also keeps a limit of 0 away from the
    // division below.
    if (limit - spent <= 0) {
        RemainTimeGaugeFrame->SetActive(false);
        return;
    }
    RemainTimeGaugeFrame->SetActive(true);
    if (RemainTimeGauge != nullptr) {
        // With a limit of 30 s and 12 s spent, the gauge is filled to 0.6.
        RemainTimeGauge->SetFillAmount(1 - spent / limit);
    }
    const int left = static_cast<int>(limit - spent);
    // Text and colours change once per whole second, while the fill above moves every frame.
    if (left == m_befRemainSec) {
        return;
    }
    m_befRemainSec = left;
    const UI::Colour colour = left < RedBelowSeconds ? UI::Colour::FromHex("E53935") : UI::Colour::White();
    if (RemainTimeGauge != nullptr) {
        RemainTimeGauge->SetColour(colour);
    }
    if (RemainSecond != nullptr) {
        RemainSecond->SetColour(colour);
        // Rounded up for the reader: 12.4 s left shows 13. The minimum keeps a fresh limit of 30
        // from showing 31. The colour goes by the number before this step, so red begins when the
        // text says 6.
        RemainSecond->SetText(Platform::StringFormat::Format(
            "{0}", {static_cast<std::int64_t>(std::min(left + 1, static_cast<int>(limit)))}));
    }
}

void MonsterObject::updateHPBar()
{
    if (HPProgress == nullptr) {
        return;
    }
    const std::int64_t max = m_maxHp.Value();
    // Divided as doubles, since a float cannot hold large health values exactly. The clamp is
    // needed because UnderAttack calls this before it lifts negative health back to 0; a maximum
    // of 0 gives an empty bar.
    const float rate = max > 0
        ? std::clamp(static_cast<float>(static_cast<double>(m_curHP.Value()) / static_cast<double>(max)), 0.0f, 1.0f)
        : 0.0f;
    HPProgress->SetFillAmount(rate);
    HPProgress->Owner().SetActive(rate > 0);
}

void MonsterObject::showHP()
{
    if (HP != nullptr && !m_bIsOptimized) {
        HP->SetText(Platform::StringFormat::Format("{0:#,##0}", {m_curHP.Value()}));
    }
}

void MonsterObject::setStat(
    std::int64_t damage, std::int64_t maxHp, std::int32_t attackMilliseconds, std::int32_t characteristics)
{
    // The boss rates go in before the caps, so a boss is held to the same maximum damage and
    // health as other monsters.
    if (isBossNow()) {
        const Model::CommonHeader& header = Model::CommonHeader::Instance();
        maxHp = Model::CheckedMath::Truncate(static_cast<float>(maxHp) * header.BossMonsterHPRate.Value());
        damage = Model::CheckedMath::Truncate(static_cast<float>(damage) * header.BossMonsterDamageRate.Value());
    }
    m_damage.SetValue(Model::CheckedMath::CapStat(damage, Model::MonsterModel::MAX_DAMAGE));
    m_maxHp.SetValue(Model::CheckedMath::CapStat(maxHp, Model::MonsterModel::MAX_HP));
    // Stays 0 through the fade-in; advanceFade reads that as a monster whose health has yet to be
    // filled.
    m_curHP.SetValue(0);
    m_characteristics = characteristics;
    Model::CommonStatus::Instance().BattleTimeWithThisMonster.SetValue(0);
    // Milliseconds to seconds: 1500 becomes 1.5.
    m_attackSpeed.SetValue(static_cast<float>(attackMilliseconds) / 1000.0f);
    m_attackDelta.SetValue(0);
    // No remaining second equals -1, so the first gauge update writes text and colour even if the
    // last monster stopped at the same number.
    m_befRemainSec = -1;
    if (HPProgressFrame != nullptr) {
        HPProgressFrame->Owner().SetActive(true);
    }
    if (HPProgress != nullptr) {
        HPProgress->Owner().SetActive(true);
        HPProgress->SetFillAmount(1);
    }
}

void MonsterObject::setExterior(
    std::int32_t type, const std::string& name, const std::string& resourceKey, const std::string& skin)
{
    // This component outlives its figures, so the previous one is removed here and its skeleton
    // pointer dropped before the new one is made.
    if (Engine::GameObject* previous = m_currentMonster.Get()) {
        previous->Destroy();
    }
    m_monsterObject = nullptr;
    Engine::GameObject& figure = Owner().GetScene().CreateObject(resourceKey);
    figure.GetTransform().SetParent(&GetTransform());
    figure.GetTransform().SetLocalPosition({});
    m_currentMonster = Engine::WeakRef<Engine::GameObject>(&figure);
    auto& skeleton = figure.AddComponent<Skeletal::SkeletonAnimation>();
    skeleton.SetDepth(FieldArt::MonsterDepth);
    skeleton.SetSkeleton(resourceKey);
    skeleton.ClearAnimation();
    skeleton.SetToSetupPose();
    skeleton.AddCompleteListener([this](const std::string&) { onAnimationComplete(); });
    skeleton.SetSkin(skin);
    m_monsterObject = &skeleton;
    // Kept because LateUpdate times the blow by it.
    m_attackAnimationDuration = skeleton.AnimationDuration(AttackAnimation);
    // The kind is remembered so that ApplyTranslate can tell whether the model still speaks of
    // this monster.
    m_whichMonster = std::make_shared<QMModel::SecValueInt32>(type);
    // Each kind's art is drawn at the size that kind fights at, so only a boss is scaled.
    scaleAnimation = isBossNow() ? Model::CommonHeader::Instance().BossMonsterScale : 1.0f;
    scaleAnimationProg = 1;
    scaleAnimDirection = false;
    figure.GetTransform().SetLocalScale({-scaleAnimation, scaleAnimation, 1});
    m_name = name;
    // Stops Update from asking for a battle every frame.
    m_prepared = true;
}

void MonsterObject::SetResistance(Model::MonsterResistance resistance)
{
    // Stored before the label is checked, because ShowResistanceEffect needs it even without a
    // label.
    m_curResistance = resistance;
    if (ResistanceLabel == nullptr) {
        return;
    }
    const ResistanceTexts texts = resistanceTexts(resistance);
    ResistanceLabel->Owner().SetActive(texts.label != nullptr);
    if (texts.label != nullptr) {
        ResistanceLabel->SetText(Model::LanguageFreeText(texts.label).Get());
    }
}

// Needs setStat and setExterior to have run, as it shows the maximum health and the name they
// stored. The duration given here also serves the later fade-out.
void MonsterObject::beginAppear(float seconds)
{
    m_animDelta = 0;
    // A stun belongs to the monster that got it; the next one must not enter stunned or under the
    // old effect.
    m_isStun = false;
    m_stunDuration = 0;
    if (Engine::GameObject* effect = StunEffect.Get()) {
        effect->Destroy();
    }
    m_state = State::Entering;
    m_animating = Fade::In;
    m_animationDur = seconds;
    // Applied at once, so the new figure is not seen at full strength before the first fade step.
    applyAlpha(0);
    if (Name != nullptr) {
        Name->SetText(m_name);
    }
    if (HP != nullptr && !m_bIsOptimized) {
        // The maximum is shown, since the current health is still 0 at this point.
        HP->SetText(Platform::StringFormat::Format("{0:#,##0}", {m_maxHp.Value()}));
    }
}

void MonsterObject::onAnimationComplete()
{
    // The attack animation completes through here too, so the state decides whether a fade-out
    // begins.
    if (m_state == State::Dying) {
        m_animating = Fade::Out;
        m_animDelta = 0;
    }
}

// Returns whether the monster still stands. Zero damage changes nothing, and negative damage
// raises the health.
bool MonsterObject::UnderAttack(std::int64_t damage)
{
    if (damage == 0) {
        return true;
    }
    m_curHP.SetValue(Model::CheckedMath::Add(m_curHP.Value(), -damage));
    if (!m_bIsOptimized) {
        MonsterDamageEffect::Show(GetTransform(), damage, headHeight() * DamageNumberHeight);
    }
    updateHPBar();
    if (m_curHP.Value() <= 0) {
        if (BossAura != nullptr) {
            BossAura->SetActive(false);
        }
        // A hit of 450 on 300 health gives -150; it is set to 0 before the number is shown.
        m_curHP.SetValue(0);
        showHP();
        die(true);
        return false;
    }
    showHP();
    return true;
}

void MonsterObject::die(bool pay)
{
    m_state = State::Dying;
    // A fade-in still running would make a fighter of the dead monster when it ends.
    m_animating = Fade::None;
    m_bAttackAnimation = false;
    if (m_monsterObject != nullptr && m_currentMonster.Get() != nullptr) {
        m_monsterObject->SetAnimation(DeadAnimation, false);
    } else {
        // With no figure there is no death animation to complete, so the fade-out is started
        // directly; otherwise the next battle would not be prepared.
        onAnimationComplete();
    }
    if (RemainTimeGaugeFrame != nullptr) {
        RemainTimeGaugeFrame->SetActive(false);
    }
    if (!pay) {
        return;
    }
    const Model::MonsterModel& monsters = Model::MonsterModel::Instance();
    const bool boss = isBossNow();
    // The earning effect appears only if PayKillReward reports true.
    if (monsters.PayKillReward(boss)) {
        EarnGoldEffect::Make(GetTransform(), EarnedReward::GoldAndFame, monsters.KillGold(), monsters.KillFame(boss));
    }
}

void MonsterObject::Retire()
{
    // Takes the same way out as a kill, so the next monster follows, but without a reward.
    die(false);
}

void MonsterObject::TranslateCurrentHP(float rate)
{
    const std::int64_t hp = m_curHP.Value();
    // The rate is the share that remains: 1000 health at 0.25 keeps 250, so the damage is 750. It
    // goes through BattleModel as an attack of no class instead of changing the health here.
    const std::int64_t damage = hp - Model::CheckedMath::Truncate(static_cast<float>(hp) * rate);
    Model::BattleModel::Instance().AttackMonster(damage, Model::BattleModel::NoClass, true);
}

void MonsterObject::TranslateDamage(float rate)
{
    // Works on the present value, so calls add up: 800 at 0.5 becomes 400, and 200 after a second
    // call. setStat replaces it for the next monster.
    m_damage.SetValue(Model::CheckedMath::Truncate(static_cast<float>(m_damage.Value()) * rate));
}

void MonsterObject::ApplyTranslate()
{
    const Model::MonsterModel& monsters = Model::MonsterModel::Instance();
    // The model may already hold the next monster, whose name is not this one's.
    if (monsters.CurType == m_whichMonster->Value() && m_state != State::Dying) {
        m_name = monsters.Name();
        if (Name != nullptr) {
            Name->SetText(m_name);
        }
    }
}

void MonsterObject::SetTutorialMode()
{
    m_damage.SetValue(0);
    // One point of damage is now enough to kill. A monster still fading in has 0 health and is
    // filled to this maximum of 1 when it stands.
    m_maxHp.SetValue(1);
    if (m_curHP.Value() > 1) {
        m_curHP.SetValue(1);
    }
}

void MonsterObject::ShowResistanceEffect()
{
    const ResistanceTexts texts = resistanceTexts(m_curResistance);
    if (texts.word != nullptr) {
        MonsterInstantEffect::Show(GetTransform(), Model::LanguageFreeText(texts.word).Get());
    }
}

float MonsterObject::headHeight() const
{
    // The skeleton's height at the figure's scale, leaving out the breathing; 0 without a figure.
    return Figure() != nullptr ? static_cast<float>(m_monsterObject->Height()) * scaleAnimation : 0;
}

void MonsterObject::Stun(float seconds, bool fromSSClassHero)
{
    // A second stun during the first is ignored and does not lengthen it.
    if (m_isStun) {
        return;
    }
    m_isStun = true;
    // After the stun a full attack interval has to pass. A blow whose animation is already running
    // still lands.
    m_attackDelta.SetValue(0);
    m_stunDuration += seconds;
    Engine::Transform* parent = GetTransform().Parent();
    const Engine::Vector3 at = GetTransform().LocalPosition();
    const float head = headHeight();
    // The effect hangs on the monster's parent, so the place is given in that space, with the head
    // height added to the monster's own.
    Engine::GameObject* effect = EffectManager::MakeEffect(
        fromSSClassHero ? Model::EffectType::LordOfTerrorStun : Model::EffectType::MonsterStun, at.x, at.y + head, 0,
        parent);
    StunEffect = Engine::WeakRef<Engine::GameObject>(effect);
    playSound(SoundType::ThunderStun);
}

void MonsterObject::earnLater(float seconds, EarnedReward kind)
{
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    // The values are passed as parameters and not captured: the lambda object is gone after this
    // statement, while the routine's own copies last through the wait.
    StartRoutine([](MonsterObject* self, float wait, EarnedReward what) -> Engine::Routine {
        co_await Engine::WaitForSeconds(wait);
        EarnGoldEffect::Make(self->GetTransform(), what, 1, 0);
    }(this, seconds, kind));
}

void MonsterObject::KeyEarnEffect()
{
    earnLater(0.3f, EarnedReward::Key);
}

void MonsterObject::TicketEarnEffect()
{
    // Starts 0.2 s after a key or soul stone earned at the same moment.
    earnLater(0.5f, EarnedReward::Ticket);
}

void MonsterObject::SoulStoneEarnEffect()
{
    earnLater(0.3f, EarnedReward::SoulStone);
}

} // namespace View
