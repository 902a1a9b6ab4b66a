// The monster on the battle field: its fade-in, fight, death with the kill pay-out and the next monster; its attack
// timer and stun; a boss booked, fought, cleared and retired, and the boss skills.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "dungeon/BossBooking.h"
#include "dungeon/BossMonsterModel.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/view/BossMagic.h"
#include "dungeon/view/BossRewardsView.h"
#include "dungeon/view/EarnGoldEffect.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/dungeon/MonsterViewFixture.h"

using namespace Model;
using View::MonsterObject;

namespace {

// Plays the monster's life on the battle field through the real views: it fades in, fights, dies,
// pays out and makes room for the next. The tests move time forward in frames, 64 to the second,
// and read the outcome from the monster's state, the labels and the shared status objects. Boss
// tests go through bookAndMeetBoss, which books a boss, kills the monster in its way and waits
// until the boss fights. Since HP is 0 during the fade-in, the kills and most hits come only after
// UntilFighting.
class MonsterView : public DungeonTest::MonsterViewFixture {
protected:
    // The floating reward numbers the monster shows now (each goes after its rise).
    static std::vector<const View::EarnGoldEffect*> rewards()
    {
        std::vector<const View::EarnGoldEffect*> shown;
        for (const Engine::Transform* child : Monster().GetTransform().Children()) {
            // The pointers are good only until the numbers disappear, so look at them before
            // running more frames.
            if (const auto* number = child->Owner().GetComponent<View::EarnGoldEffect>()) {
                shown.push_back(number);
            }
        }
        return shown;
    }

    static std::string text(const char* name) { return Find(name).GetComponent<UI::Label>()->Text(); }

    // Frames until the monster has died, faded out and the next one is on its way in.
    void untilNextMonster()
    {
        // Returns at once if a monster is already fading in, so call it only after the current one
        // has begun to die.
        for (int frame = 0; frame < 200 && Monster().CurrentState() != MonsterObject::State::Entering; ++frame) {
            Frames();
        }
        ASSERT_EQ(Monster().CurrentState(), MonsterObject::State::Entering);
    }

    // From floor counter 49 with the waiting over: booked, and the boss comes after the current monster.
    void bookAndMeetBoss()
    {
        CommonStatus::Instance().Level.SetValue(BossBooking::FirstBossFloor);
        ObjectsStatus::Instance().BossMonsterWaitingTime.SetValue(600);
        // The restart comes after the floor and the waiting time are set, so that the booking
        // starts from these values.
        BossBooking::Instance().Restart();
        UntilFighting();
        // One more frame lets the views react to the finished waiting and enable the button.
        Frames();
        ASSERT_TRUE(BossBooking::Instance().CanBookBoss());
        EXPECT_TRUE(Find("BossBookButton").GetComponent<UI::BoxCollider>()->IsEnabled());
        Controller().BossMonsterEntranceButton();
        // Booking alone does not bring the boss: the monster on the field has to die first, which
        // the next lines take care of.
        ASSERT_TRUE(View::MonsterViewController::IsBossBooked());
        KillRealMonster();
        untilNextMonster();
        UntilFighting();
        ASSERT_TRUE(View::MonsterViewController::IsBossNow());
    }
};

} // namespace

TEST_F(MonsterView, AMonsterFadesInFightsDiesWithItsPayOutAndTheNextComes)
{
    ASSERT_EQ(Monster().CurrentState(), MonsterObject::State::Entering);
    // HP is filled only when the fight starts, so hits cannot count before that.
    EXPECT_EQ(Monster().getHP(), 0);
    RunSeconds(0.25f);
    ASSERT_NE(Monster().Figure(), nullptr);
    // A quarter second is 16 frames and brings the figure to half its opacity, so the whole fade
    // takes about half a second.
    EXPECT_NEAR(Monster().Figure()->Alpha(), 0.5f, 0.05f);
    UntilFighting();
    EXPECT_EQ(Monster().getHP(), Monster().MaxHP());
    EXPECT_EQ(Monster().getHP(), MonsterModel::Instance().MaxHP.Value());
    EXPECT_EQ(text("RemainSecond"), "60");
    EXPECT_EQ(text("Name"), MonsterModel::Instance().Name());

    // Gold and pay-out are both noted before the kill, which changes the gold and may change what
    // the next kill is worth.
    const std::int64_t gold = CommonStatus::Instance().Gold.Value();
    const std::int64_t killGold = MonsterModel::Instance().KillGold();
    KillRealMonster();
    EXPECT_EQ(Monster().CurrentState(), MonsterObject::State::Dying);
    ASSERT_EQ(rewards().size(), 1u);
    EXPECT_TRUE(rewards()[0]->Fame->Owner().ActiveSelf());
    std::string shownGold = rewards()[0]->Gold->Text();
    // The label groups its digits with commas, which the plain number does not have: 1,234 becomes
    // 1234.
    std::erase(shownGold, ',');
    EXPECT_EQ(shownGold, std::to_string(killGold));
    EXPECT_EQ(rewards()[0]->Fame->Text(), "10");
    // The gold is already paid in the moment of the kill, with no frame in between; the floating
    // number only shows it.
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold + killGold);
    EXPECT_EQ(text("HP"), "0");

    untilNextMonster();
    EXPECT_EQ(Monster().getHP(), 0);
    UntilFighting();
    EXPECT_GT(Monster().getHP(), 0);
}

TEST_F(MonsterView, AHitOfNothingChangesNothingAndAHitOfExactlyTheHPKills)
{
    UntilFighting();
    const std::int64_t hp = Monster().getHP();
    // The result tells whether the monster still lives. A hit of 0 returns true but must not leave
    // a damage number behind.
    EXPECT_TRUE(Monster().UnderAttack(0));
    EXPECT_EQ(Engine::FindObjectByName("DamageEffect"), nullptr);
    EXPECT_TRUE(Monster().UnderAttack(1));
    EXPECT_NE(Engine::FindObjectByName("DamageEffect"), nullptr);
    // One point is already gone, so hp - 1 is exactly what is left: from 1000, a hit of 1 leaves
    // 999 and this one leaves 0. Reaching 0 counts as death.
    EXPECT_FALSE(Monster().UnderAttack(hp - 1));
    EXPECT_EQ(Monster().getHP(), 0);
    EXPECT_FALSE(Monster().IsAlive());
}

TEST_F(MonsterView, AMonsterGivenUpWhileItFadesInDiesAndTheNextOneComes)
{
    RunSeconds(0.25f);
    ASSERT_EQ(Monster().CurrentState(), MonsterObject::State::Entering);
    // Given up halfway through the fade-in, when it has no HP to lose. It must still go through
    // dying, or the field would never get its next monster.
    Monster().Retire();
    RunSeconds(0.5f);
    EXPECT_EQ(Monster().CurrentState(), MonsterObject::State::Dying);
    // Giving up pays nothing, so no reward number appears.
    EXPECT_TRUE(rewards().empty());
    untilNextMonster();
    UntilFighting();
}

TEST_F(MonsterView, TheFirstAttackComesAFullIntervalAfterAFighterStartsAndAStunHoldsItOnce)
{
    UntilFighting();
    RunSeconds(2);
    // Without anyone to attack the timer stands still. Had it run on, the first hero to arrive
    // would be hit almost at once.
    EXPECT_EQ(Monster().AttackTimer(), 0.0f);

    DungeonTest::FakeHero& hero = AddFighter(1);
    // Enough HP to outlast the hits, because a dead hero would leave the field and stop the count.
    hero.state.hp = 1'000'000'000'000;
    // The damage lands at the end of the attack animation, so its length is added to the interval.
    const float firstHit = Monster().AttackInterval() + Monster().Figure()->AnimationDuration("attack");
    int frames = 0;
    while (hero.hits == 0 && frames < 2000) {
        Frames();
        ++frames;
    }
    // Two frames of tolerance, for the frame in which the fighter is noticed and the one in which
    // the hit is counted.
    EXPECT_NEAR(static_cast<float>(frames) / 64, firstHit, 2.0f / 64);

    Monster().Stun(1.0f, false);
    // Ignored while the first stun lasts. The two waits below run 61 and 6 frames, 67 together:
    // just past the 64 of the first stun and far short of the 320 this one would need.
    Monster().Stun(5.0f, false);
    EXPECT_TRUE(Monster().IsStunned());
    EXPECT_NE(Engine::FindObjectByName("Stun"), nullptr);
    RunSeconds(0.95f);
    EXPECT_EQ(hero.hits, 1) << "no attack while stunned";
    RunSeconds(0.1f);
    EXPECT_FALSE(Monster().IsStunned()) << "a second stun neither extends nor restarts the first";
}

TEST_F(MonsterView, ABossIsBookedFoughtClearedWithItsRewardAndRetired)
{
    bookAndMeetBoss();
    MonsterModel& model = MonsterModel::Instance();
    // Doubled by way of float, as the view does it. A large HP loses its last digits in a float,
    // so doubling the integer could give a different number.
    EXPECT_EQ(Monster().MaxHP(), static_cast<std::int64_t>(static_cast<float>(model.MaxHP.Value()) * 2));
    EXPECT_FLOAT_EQ(Monster().FigureScale(), 1.5f);
    EXPECT_FALSE(Find("RemainTimeGaugeFrame").ActiveSelf()) << "a boss shows no time gauge";
    EXPECT_TRUE(Find("BossAura").ActiveSelf());
    EXPECT_TRUE(Find("RetireBoss").ActiveSelf());
    EXPECT_TRUE(Find("Check").ActiveSelf());

    // Noted while the boss still lives, to compare with what the kill and the reward change.
    const std::int64_t gems = CommonStatus::Instance().MagicStone.Value();
    const std::int32_t floor = CommonStatus::Instance().Level.Value();
    KillRealMonster();
    // The boss counts as over from the moment of the kill, not only after it has faded.
    EXPECT_FALSE(View::MonsterViewController::IsBossNow());
    EXPECT_EQ(CommonStatus::Instance().Level.Value(), floor) << "a boss raises no floor";
    // The reward choice appears a frame after the kill.
    Frames();
    auto* view = Engine::FindObjectOfType<View::BossRewardsView>();
    ASSERT_NE(view, nullptr);
    const std::vector<BossRewardType>& offer = view->Offer().Rewards;
    EXPECT_EQ(offer[2], BossRewardType::Gem_Medium) << "the first boss ever offers the medium gems last";
    EXPECT_NE(offer[0], offer[1]);
    EXPECT_NE(offer[0], BossRewardType::Gem_Medium);
    EXPECT_NE(offer[1], BossRewardType::Gem_Medium);
    view->Slot3Button();
    // A second press on another slot while the view is closing. The medium gems in slot 3 are
    // worth 6, so any other sum would mean that this press paid too.
    view->Slot1Button();
    EXPECT_EQ(CommonStatus::Instance().MagicStone.Value(), gems + 6) << "only the first press pays";
    RunSeconds(0.5f);
    EXPECT_EQ(Engine::FindObjectOfType<View::BossRewardsView>(), nullptr);
    EXPECT_FALSE(Find("RetireBoss").ActiveSelf());
    EXPECT_FALSE(Find("Check").ActiveSelf());

    // The next boss is given up: it dies without a pay-out and a normal monster follows.
    untilNextMonster();
    bookAndMeetBoss();
    // Read only now, because the normal monster killed on the way to this boss has paid gold of
    // its own.
    const std::int64_t gold = CommonStatus::Instance().Gold.Value();
    // The question is opened from a registered prefab, so this has to come before the button.
    View::PopupPrefabs::Register();
    // The button only asks; the boss is given up when the question is confirmed.
    Controller().RetireBossButton();
    Frames();
    auto* ask = Engine::FindObjectOfType<View::YesOrNoPopup>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->m_curMessage, "Give up the boss battle?\nYou will get no reward.");
    ask->Confirm();
    RunSeconds(0.5f);
    EXPECT_NE(Monster().CurrentState(), MonsterObject::State::Fighting);
    EXPECT_FALSE(View::MonsterViewController::IsBossNow());
    EXPECT_TRUE(rewards().empty());
    untilNextMonster();
    UntilFighting();
    EXPECT_FALSE(View::MonsterViewController::IsBossNow());
    // Unchanged since before the question: neither the retreat nor the change of monster paid
    // anything.
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold);
    EXPECT_TRUE(Find("RemainTimeGaugeFrame").ActiveSelf());
}

TEST_F(MonsterView, ABossUsesNoSkillBeforeItsSixthAttackNorUnderHolyPower)
{
    bookAndMeetBoss();
    DungeonTest::FakeHero& hero = AddFighter(1);
    hero.state.hp = 1'000'000'000'000;
    const auto anyMagic = [] {
        return View::BossThunderMagic::Instance()->IsPlaying() || View::BossEarthMagic::Instance()->IsPlaying()
            || View::BossWindMagic::Instance()->IsPlaying();
    };
    // Goes frame by frame, so that a magic starting and ending between two attacks would be
    // noticed as well.
    while (hero.hits < 5) {
        Frames();
        ASSERT_FALSE(anyMagic());
    }
    EXPECT_EQ(Monster().RegularAttacksSinceSkill(), 5);
    // Set after the fifth attack, so it covers the sixth, the first that could turn into a skill.
    Monster().SetHolyPower();
    // Taken before the sixth attack; the comparison below shows that holy power also takes away
    // the harm of a regular attack.
    const std::int64_t hp = hero.state.hp;
    while (Monster().RegularAttacksSinceSkill() == 5) {
        Frames();
    }
    EXPECT_EQ(Monster().RegularAttacksSinceSkill(), 6) << "holy power holds the skill back";
    EXPECT_FALSE(anyMagic());
    EXPECT_EQ(hero.state.hp, hp) << "the holy-powered attack does no harm";
    // At even odds a skill comes soon; the count starts over.
    for (int frame = 0; frame < 64 * 60 && Monster().RegularAttacksSinceSkill() != 0; ++frame) {
        Frames();
    }
    EXPECT_EQ(Monster().RegularAttacksSinceSkill(), 0);
    EXPECT_TRUE(anyMagic());
}

TEST_F(MonsterView, EachBossSkillPlaysItsMagicAndHitsTheHeroes)
{
    UntilFighting();
    DungeonTest::FakeHero& hero = AddFighter(1);
    // Earth strikes for twice the monster's damage, whereas thunder takes 20 percent and wind half
    // of the hero's current HP, leaving 800 and 500 of 1000.
    const std::int64_t earthHit = 2 * Monster().Damage();
    // HP left of 1000.
    const std::vector<std::tuple<MonsterObject::BossSkill, View::BossMagic*, std::int64_t>> cases{
        {MonsterObject::BossSkill::Thunder, View::BossThunderMagic::Instance(), 800},
        {MonsterObject::BossSkill::Earth, View::BossEarthMagic::Instance(), 1000 - earthHit},
        {MonsterObject::BossSkill::Wind, View::BossWindMagic::Instance(), 500},
    };
    for (const auto& [skill, magic, hpLeft] : cases) {
        SCOPED_TRACE(static_cast<int>(skill));
        // The monster keeps attacking during the pause that lets the previous magic finish, so the
        // hero gets plenty of HP for that time.
        hero.state.hp = 1'000'000'000'000;
        RunSeconds(3);
        ASSERT_FALSE(magic->IsPlaying());
        // Set right before the skill with no frame in between, so a regular attack cannot disturb
        // the result. The skill does its harm within the call, while the magic is only beginning
        // to play.
        hero.state.hp = 1000;
        Monster().UseBossSkill(skill);
        EXPECT_TRUE(magic->IsPlaying());
        EXPECT_EQ(hero.state.hp, hpLeft);
        // Using a skill directly restarts the count just as one chosen during the fight does.
        EXPECT_EQ(Monster().RegularAttacksSinceSkill(), 0);
    }
}
