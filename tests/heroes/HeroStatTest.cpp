/*
 * Checks the damage, HP, speeds and chances of a HeroStat against values worked out by hand.
 * Levels, grades and runes are written to a store record first, a HeroStatHolder is then made for
 * that store and told which hero and bonuses to use, and HeroStat::Load turns the holder into
 * numbers. Later changes go through the stat itself, by translations, character conditions,
 * setStat or Reload. The remaining tests cover the ends of the range: caps, a clone that must not
 * touch its source, and a grade beyond the table.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/SSClassHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

class HeroStats : public HeroesFixture { };

struct StoreSetup {
    const char* name;
    StoreType type;
    // Raw levels, where level 1 adds nothing: weapon 11 is ten steps and craft 6 is five.
    int weapon, armor, craft;
    // Store level 1 selects the enhanced table and store grade 1 the epic one, unless asUnique is
    // set.
    int storeLevel, storeGrade;
    // Unique level -1 means the unique hero is not open; 0 is open with the default bonus alone.
    int gem, unique;
    int hpRune;
    int weaponGrade, armorGrade;
    bool asUnique;
    std::int64_t damage, hp;
};

} // namespace

// Hand-computed from the packaged store tables: damage = (equipment + increase) x (level - 1) + init, raised by the
// craftsmanship percent (init 0 + 2, 3 or 4 a level for C, B, A) and the tier's level-up bonus.
TEST_F(HeroStats, StoreHeroesAcrossClassesGradesAndTiers)
{
    // The enhanced warrior traced: 20 + 4 x 10 = 60, and the 10 % craftsmanship and 45 % gem bonus
    // are summed first, 60 x 1.55 = 93; applied in turn they would give 95. Fractions are cut: the
    // epic sorcerer's (460 + 92 x 2) x 1.3 = 837.2 becomes 837.
    const StoreSetup cases[] = {
        // 2 x 10 + 10 = 30 (+10 %); 20 x 5 + 100 = 200 (+10 %).
        {"normal warrior", StoreType::Warrior, 11, 6, 6, 0, 0, 0, -1, 0, 0, 0, false, 33, 220},
        // Enhanced table 20 + 4 a level; gem level 3 adds 45 %.
        {"enhanced warrior", StoreType::Warrior, 11, 6, 6, 1, 0, 3, -1, 0, 0, 0, false, 93, 620},
        // Epic table 460 + 92 a level, craftsmanship 3 % a level.
        {"epic sorcerer", StoreType::Sorcerer, 3, 1, 11, 0, 1, 0, -1, 0, 0, 0, false, 837, 4940},
        // Unique: +300 % in the base, +50 % at unique level 2, and the normal table although the store is enhanced.
        {"unique angel", StoreType::Angel, 1, 1, 1, 1, 0, 7, 2, 0, 0, 0, true, 43200, 396000},
        // HP rune level 2 gives +10 % HP.
        {"hp rune", StoreType::Warrior, 1, 1, 1, 0, 0, 0, -1, 2, 0, 0, false, 10, 110},
        // Equipment grades 2 and 1 add 5 and 2 to the per-level increase.
        {"equipment grades", StoreType::Warrior, 11, 6, 1, 0, 0, 0, -1, 0, 2, 1, false, 80, 210},
    };
    for (const StoreSetup& c : cases) {
        SCOPED_TRACE(c.name);
        StoreStatus& store = Store(c.type);
        // The Warrior record serves several rows. Without the reset the HP rune of one row would
        // carry into the equipment grades row and lift its HP above 210.
        store.Reset();
        store.WeaponLV.SetValue(c.weapon);
        store.ArmorLV.SetValue(c.armor);
        store.CraftmanshipLV.SetValue(c.craft);
        store.SetStoreLV(c.storeLevel);
        store.SetStoreGrade(c.storeGrade);
        store.GemUpgrade.SetValue(c.gem);
        store.uniqueLevel.SetValue(c.unique);
        store.RuneLevelUp(Rune::HP, c.hpRune);
        // Equipment grades are kept per hero: slot 0 normal, 1 enhanced, 2 unique. The last row
        // gives (2 + 5) x 10 + 10 = 80 damage and (20 + 2) x 5 + 100 = 210 HP.
        store.WeaponGrade[c.asUnique ? 2 : c.storeLevel].SetValue(c.weaponGrade);
        store.ArmorGrade[c.asUnique ? 2 : c.storeLevel].SetValue(c.armorGrade);

        auto holder = GetStatHolder(static_cast<std::int32_t>(c.type));
        holder->SetUniqueHero(c.asUnique);
        holder->SetNeedRuneAndEnhancement();
        const auto stat = HeroStat::Load(holder);
        EXPECT_EQ(stat->Damage(), c.damage);
        EXPECT_EQ(stat->HP(), c.hp);
        EXPECT_EQ(holder->IsEnhancedHero(), c.storeLevel == 1 && !c.asUnique) << "a unique hero is never enhanced";
    }
}

TEST_F(HeroStats, AFreshStoreGivesLevelZeroHoldersAndTheTableValues)
{
    auto holder = GetStatHolder(static_cast<std::int32_t>(StoreType::Warrior));
    EXPECT_EQ(holder->AttLevel(), 0);
    EXPECT_EQ(holder->CraftLevel(), 0);
    EXPECT_FALSE(holder->IsEnhancedHero());
    EXPECT_FALSE(holder->IsEpicHero());
    holder->SetUniqueHero(true);
    EXPECT_EQ(holder->UniqueLevel(), -1);

    // A new holder, since the first is now switched to unique. Level 0 counts as no step: 2 x (0 -
    // 1) + 10 would be 8, but the init value 10 is expected.
    const auto stat = HeroStat::Load(GetStatHolder(0));
    EXPECT_EQ(stat->Damage(), 10);
    EXPECT_EQ(stat->HP(), 100);
    EXPECT_FLOAT_EQ(stat->AttackSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(stat->CriticalDamage(), 1.5f);
    EXPECT_FLOAT_EQ(stat->EvadaProbability(), 5.0f);
    EXPECT_EQ(stat->Grade(), 0);
}

TEST_F(HeroStats, AUniqueHeroAtUniqueLevelZeroHasOnlyTheDefaultBonus)
{
    Store(StoreType::Warrior).uniqueLevel.SetValue(0);
    auto holder = GetStatHolder(0);
    holder->SetUniqueHero(true);
    holder->SetNeedRuneAndEnhancement();
    const auto stat = HeroStat::Load(holder);
    EXPECT_EQ(stat->UniqueLevelupBonus(), 300) << "the tuner's initial effect, which level 0 does not apply";
    EXPECT_EQ(stat->Damage(), 40) << "10 + 300 %, no level-up bonus";
    EXPECT_EQ(stat->HP(), 400);
}

TEST_F(HeroStats, RunesChangeSpeedsCriticalsAndEvade)
{
    StoreStatus& store = Store(StoreType::Warrior);
    for (const Rune rune : {Rune::MoveSpeed, Rune::AttackSpeed, Rune::CriticalRate, Rune::CriticalPower, Rune::Evade}) {
        store.RuneLevelUp(rune, 1);
    }
    auto holder = std::make_shared<HeroStatHolder>(0);
    holder->LoadCurrentStatus();
    const auto stat = HeroStat::Load(holder);
    // Level-1 values of grade C: move 2, attack speed 10, critical rate 500, critical power 5, evade 1.
    EXPECT_FLOAT_EQ(stat->MovingSpeed(), 60.0f * 1.02f);
    // The rune values have different units: attack speed 10 counts thousandths and takes off 0.01,
    // critical power 5 counts hundredths and adds 0.05, and evade 1 adds a whole point to 5.
    EXPECT_FLOAT_EQ(stat->AttackSpeed(), 1.0f - 0.01f);
    EXPECT_FLOAT_EQ(stat->CriticalProbability(), 5.5f);
    EXPECT_FLOAT_EQ(stat->CriticalDamage(), 1.55f);
    EXPECT_FLOAT_EQ(stat->EvadaProbability(), 6.0f);

    // setStat feeds the changed holder into the existing stat, so the point from the evade rune
    // has to vanish again.
    holder->SetNeedRuneBonus(false);
    stat->setStat(holder);
    EXPECT_FLOAT_EQ(stat->EvadaProbability(), 5.0f) << "without the rune flag no rune applies";
}

TEST_F(HeroStats, SSHeroesAddUpTheirMaterialsTimesTheirNeeds)
{
    // ShieldBearer takes 10 each of Warrior (10 damage, 100 HP), Knight (420, 3800) and Paladin (2300, 19000).
    ZadaradeveStatus::Instance().getSSClassStatus(23)->Open();
    auto holder = std::make_shared<HeroStatHolder>(23);
    ASSERT_TRUE(holder->IsSSClassHero());
    holder->LoadCurrentStatus();
    auto stat = HeroStat::Load(holder);
    // The base is 10 x (10 + 420 + 2300) = 27300 damage and 10 x (100 + 3800 + 19000) = 229000 HP,
    // which level 0 turns into 40950 and 458000.
    EXPECT_EQ(stat->Damage(), 27300 * 3 / 2) << "+50 % at level 0";
    EXPECT_EQ(stat->HP(), 229000 * 2) << "+100 % at level 0";
    EXPECT_FLOAT_EQ(stat->AttackSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(stat->CriticalProbability(), 5.0f);
    EXPECT_FLOAT_EQ(stat->EvadaProbability(), 20.0f);
    EXPECT_FLOAT_EQ(stat->CriticalDamage(), 1.5f);
    EXPECT_EQ(stat->GetSSClassMaterials().size(), 3u);

    // The level is set on the stat's holder and reaches the numbers through Reload: damage goes
    // from +50 % to +100 %, HP from +100 % to +200 %. The bonus getters take true for damage and
    // false for HP.
    stat->Stat().SetSSClassLevel(1);
    stat->Reload();
    EXPECT_EQ(stat->Damage(), 27300 * 2);
    EXPECT_EQ(stat->HP(), 229000 * 3);
    EXPECT_EQ(stat->SSClassDefaultBonus(true), 50);
    EXPECT_EQ(stat->SSClassLevelupBonus(false), 200);
}

TEST_F(HeroStats, TranslationsAndCharactersAdjustTheStatWithinItsCap)
{
    auto stat = HeroStat::Load(GetStatHolder(0));
    stat->TranslateDamage(1.5f);
    EXPECT_EQ(stat->Damage(), 15);
    stat->TranslateDamage(0.5f);
    EXPECT_EQ(stat->DamageStat().Increase(1), 0) << "+50 and -50 cancel on stage 1";
    // Conditions build on the current value: 4 halves damage 10 to 5, 1 lifts HP 100 to 150, and 3
    // halves that to 75, where summing +50 and -50 would give 100. Condition 5 leaves HP alone.
    stat->ApplyCharacterCondition(4);
    EXPECT_EQ(stat->Damage(), 5);
    stat->ApplyCharacterCondition(1);
    EXPECT_EQ(stat->HP(), 150);
    stat->ApplyCharacterCondition(3);
    EXPECT_EQ(stat->HP(), 75);
    stat->ApplyCharacterCondition(5);
    EXPECT_EQ(stat->HP(), 75);

    // Each rate gets its own stat, as one already at the cap would prove nothing. 100 HP times
    // 7e14 is about 7e16, below MaxHP, and 1.5 times that passes it. The bounds are loose because
    // a float cannot hold 7e14 exactly.
    for (const float rate : {1.5f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(rate);
        auto big = HeroStat::Load(GetStatHolder(0));
        big->TranslateHP(700'000'000'000'000.0f);
        ASSERT_GT(big->HP(), 69'000'000'000'000'000);
        ASSERT_LT(big->HP(), HeroStat::MaxHP);
        big->TranslateHP(rate);
        EXPECT_EQ(big->HP(), HeroStat::MaxHP);
    }
    stat->TranslateDamage(1e30f);
    EXPECT_GT(stat->DamageStat().Increase(1), 2'000'000'000)
        << "an absurd rate saturates its stage, it never wraps";
    EXPECT_GT(stat->Damage(), 5);
}

TEST_F(HeroStats, ACloneKeepsBothBonusesAndOwnsItsDamage)
{
    auto stat = HeroStat::Load(GetStatHolder(0));
    stat->CriticalRateBonus = 3.0f;
    stat->CriticalDamageBonus = 0.25f;
    const auto copy = stat->Clone();
    EXPECT_FLOAT_EQ(copy->CriticalRateBonus, 3.0f);
    EXPECT_FLOAT_EQ(copy->CriticalDamageBonus, 0.25f);
    EXPECT_FLOAT_EQ(copy->CriticalDamage(), 1.75f);
    // +100 % on stage 2 doubles the copy's 10 to 20. The attack level set next does not move that
    // damage without a Reload; it is there to show that the original's level stays 0.
    copy->DamageStat().Accum(2, 100);
    copy->Stat().SetAttLevel(10);
    EXPECT_EQ(copy->Damage(), 20);
    EXPECT_EQ(stat->Damage(), 10);
    EXPECT_EQ(stat->AttLevel(), 0);
}

TEST_F(HeroStats, HugeLevelsSaturateInsteadOfOverflowing)
{
    StoreStatus& store = Store(StoreType::Alchemist);
    store.WeaponLV.SetValue(std::numeric_limits<std::int32_t>::max());
    store.ArmorLV.SetValue(std::numeric_limits<std::int32_t>::max());
    store.CraftmanshipLV.SetValue(std::numeric_limits<std::int32_t>::max());
    const auto stat = HeroStat::Load(GetStatHolder(static_cast<std::int32_t>(StoreType::Alchemist)));
    EXPECT_EQ(stat->HP(), HeroStat::MaxHP);
    EXPECT_EQ(stat->Damage(), HeroStat::MaxDamage);
}

TEST_F(HeroStats, APastTheTunerLevelRaises)
{
    // Slot 0 holds the normal hero's weapon grade, the one a fresh store uses. The exception comes
    // out of Load itself, before any value is asked for.
    Store(StoreType::Warrior).WeaponGrade[0].SetValue(100000);
    EXPECT_THROW(HeroStat::Load(GetStatHolder(0)), std::out_of_range);
}
