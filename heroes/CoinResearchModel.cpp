/*
 * Turns a research item and a level into one table row, from which the prices, the chance and the
 * boost are read. A level left at its default follows the saved one in CoinResearchStatus. An
 * upgrade is checked and paid against the wallet in CommonStatus and, when the roll succeeds,
 * raises that saved level, so later reads move on to the next row. The mode effects are sums of
 * single item effects. loadDataFile has to run before a call that reads the table.
 */
#include "heroes/CoinResearchModel.h"

#include <stdexcept>

#include "data/CommonStatus.h"
#include "data/CoinResearchStatus.h"
#include "framework/model/SecValueDice.h"
#include "heroes/HeroModel.h"
#include "platform/text/StringFormat.h"

namespace Model {

// Name and Ability index these lists by the item's enum value, so both must keep the order of
// CoinResearch; a text out of place would label another item.
CoinResearchModel::CoinResearchModel()
    : itemNames{LanguageFreeText("CoinLabDungeon"), LanguageFreeText("CoinLabTower"), LanguageFreeText("CoinLabBDragon"),
        LanguageFreeText("CoinLabGDragon"), LanguageFreeText("CoinLabRDragon"), LanguageFreeText("CoinLabYDragon"),
        LanguageFreeText("CoinLabMilli"), LanguageFreeText("CoinLabRange"), LanguageFreeText("CoinLabPhysical"),
        LanguageFreeText("CoinLabMagical"), LanguageFreeText("CoinLabCapWeapon"), LanguageFreeText("CoinLabCapDamage"),
        LanguageFreeText("CoinLabHP"), LanguageFreeText("CoinLabDefence"), LanguageFreeText("CoinLabTouchGold")}
    , itemAbilities{LanguageFreeText("CoinLabDungeonDesc"), LanguageFreeText("CoinLabTowerDesc"),
        LanguageFreeText("CoinLabBDragonDesc"), LanguageFreeText("CoinLabGDragonDesc"),
        LanguageFreeText("CoinLabRDragonDesc"), LanguageFreeText("CoinLabYDragonDesc"),
        LanguageFreeText("CoinLabMilliDesc"), LanguageFreeText("CoinLabRangeDesc"),
        LanguageFreeText("CoinLabPhysicalDesc"), LanguageFreeText("CoinLabMagicalDesc"),
        LanguageFreeText("CoinLabCapWeaponDesc"), LanguageFreeText("CoinLabCapDamageDesc"),
        LanguageFreeText("CoinLabHPDesc"), LanguageFreeText("CoinLabDefenceDesc"),
        LanguageFreeText("CoinLabTouchGoldDesc")}
{
}

void CoinResearchModel::loadDataFile()
{
    // A reload replaces the table object, so a reference obtained from table() earlier must not be
    // kept across it.
    m_dataFile = std::make_unique<CoinResearchDataFile>();
    m_dataFile->prepare();
}

CoinResearchDataFile& CoinResearchModel::table()
{
    if (!m_dataFile) {
        throw std::logic_error("The coin-research table is not loaded");
    }
    return *m_dataFile;
}

std::int32_t CoinResearchModel::Level(CoinResearch item) const
{
    return CoinResearchStatus::Instance().Level(item);
}

std::int32_t CoinResearchModel::levelOf(CoinResearch item, std::int32_t lv) const
{
    // Only SavedLevel is replaced here; another level goes on to the table unchanged, with no
    // range test in this class.
    return lv == SavedLevel ? Level(item) : lv;
}

const CoinResearchDataRow& CoinResearchModel::row(CoinResearch item, std::int32_t lv)
{
    return table().GetData(static_cast<std::int32_t>(item), levelOf(item, lv));
}

std::int32_t CoinResearchModel::NeedGold(CoinResearch item, std::int32_t lv)
{
    return row(item, lv).Gold.Value();
}

std::int32_t CoinResearchModel::NeedCoin(CoinResearch item, std::int32_t lv)
{
    return row(item, lv).Coin.Value();
}

std::int32_t CoinResearchModel::UpgradeProbability(CoinResearch item, std::int32_t lv)
{
    // The cast drops any fraction of the rate, and TryUpgrade rolls with this whole number, so the
    // chance shown and the chance played agree.
    return static_cast<std::int32_t>(row(item, lv).Rate);
}

std::int32_t CoinResearchModel::Effect(CoinResearch item, std::int32_t lv)
{
    return row(item, lv).Effect.Value();
}

std::int32_t CoinResearchModel::MaxLevel()
{
    // Levels count from 0: a table Length() of 11 gives a top level of 10, and HasMoreLevel is
    // then true up to level 9.
    return table().Length() - 1;
}

bool CoinResearchModel::HasMoreLevel(CoinResearch item, std::int32_t lv)
{
    return levelOf(item, lv) < MaxLevel();
}

bool CoinResearchModel::CanUpgrade(CoinResearch item)
{
    if (!HasMoreLevel(item)) {
        return false;
    }
    const CommonStatus& wallet = CommonStatus::Instance();
    // The row of the current level holds the price of leaving it: at level 3 the step to level 4
    // costs what row 3 says.
    return wallet.Gold.Value() >= NeedGold(item) && wallet.Coin.Value() >= NeedCoin(item);
}

bool CoinResearchModel::TryUpgrade(CoinResearch item)
{
    if (!CanUpgrade(item)) {
        return false;
    }
    CommonStatus& wallet = CommonStatus::Instance();
    // Both prices are taken before LevelUp, since afterwards the default level would select the
    // next row's prices.
    wallet.Gold.Sub(NeedGold(item));
    wallet.Coin.Sub(NeedCoin(item));
    // A false from here comes after payment, while the one above costs nothing; a caller that must
    // tell them apart has to ask CanUpgrade first.
    if (!QMModel::SecValueDice::Test(static_cast<float>(UpgradeProbability(item)))) {
        return false;
    }
    CoinResearchStatus::Instance().LevelUp(item);
    return true;
}

std::int32_t CoinResearchModel::kindEffects(std::int32_t type)
{
    // One range item and one kind item can both count: 10 for range and 5 for magic give 15. A
    // class that fits neither test of a pair gets nothing from that pair.
    std::int32_t percent = 0;
    if (HeroModel::IsMilliAttack(type)) {
        percent += Effect(CoinResearch::MilliAttack);
    } else if (HeroModel::IsRangeAttack(type)) {
        percent += Effect(CoinResearch::RangeAttack);
    }
    if (HeroModel::IsPhysicalAttack(type)) {
        percent += Effect(CoinResearch::PhysicalAttack);
    } else if (HeroModel::IsMagicAttack(type)) {
        percent += Effect(CoinResearch::MagicalAttack);
    }
    return percent;
}

std::int32_t CoinResearchModel::DungeonEffect(std::int32_t type)
{
    return Effect(CoinResearch::Dungeon) + kindEffects(type);
}

std::int32_t CoinResearchModel::BattleTowerEffect(std::int32_t type)
{
    return Effect(CoinResearch::BattleTower) + kindEffects(type);
}

std::int32_t CoinResearchModel::WorldRaidEffect(std::int32_t type, std::int32_t raid)
{
    std::int32_t percent = BattleTowerEffect(type);
    // A raid number outside 0 to 3 is no error; it leaves the battle-tower percent without a
    // dragon's share.
    if (raid >= 0 && raid <= 3) {
        const auto dragon = static_cast<CoinResearch>(static_cast<std::int32_t>(CoinResearch::GreenDragon) + raid);
        percent += Effect(dragon);
    }
    return percent;
}

std::string CoinResearchModel::Name(CoinResearch item)
{
    // at() throws std::out_of_range for a value outside the items, NumberOfItems included.
    return itemNames.at(static_cast<std::size_t>(item)).Get();
}

std::string CoinResearchModel::Ability(CoinResearch item)
{
    const std::string description = itemAbilities.at(static_cast<std::size_t>(item)).Get();
    const char* pattern = item == CoinResearch::TouchGold ? "[000000]{0}[-] [FF0000]({1}\u2191)[-]"
                                                          : "[000000]{0}[-] [FF0000]({1}%)[-]";
    // The effect is that of the saved level, so an effect of 12 ends the text in "(12%)", or in
    // "(12" and an arrow for the touch gold.
    return Platform::StringFormat::Format(pattern, {description, Effect(item)});
}

} // namespace Model
