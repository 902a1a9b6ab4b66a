/*
 * Computes the captain's stats, prices and costume effects from the curves of the captain table,
 * the saved levels and the costume tuners of CommonHeader. An offset previews levels ahead of the
 * saved one without changing it; 0 is the present level. An upgrade sums the price of its steps,
 * takes Fame, writes the level and then tells the current captain state. Costumes are bought with
 * gold or magic stones and levelled with magic stones. loadDataFile must come before the first
 * stat or upgrade price is read.
 */
#include "heroes/SuperHeroModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/text/TextManager.h"
#include "heroes/CheckedMath.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/IHeroSkin.h"

namespace Model {

namespace {

constexpr std::int32_t Gold = 0;
constexpr std::int32_t Gems = 1;

// A level plus an offset, kept inside the int32 range.
std::int32_t at(const QMModel::SecValueInt32& level, std::int32_t offset)
{
    return CheckedMath::Add(level.Value(), offset);
}

std::int32_t toPercent(std::int64_t value)
{
    // Clamped before the cast, so that a value past the int32 range stays at the limit instead of
    // wrapping to an unrelated percent.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// v raised by e percent in single precision, as the costume bonuses are computed.
std::int64_t raisedByPercent(std::int64_t v, float e)
{
    // With v = 200 and e = 15 this adds 30. Above 16,777,216 a float cannot hold every integer, so
    // the added part is approximate while v itself stays exact.
    return CheckedMath::Add(v, CheckedMath::Truncate(static_cast<double>(e * static_cast<float>(v) / 100.0f)));
}

} // namespace

// The ten effect texts stand in the order of the costume numbers, because CostumeEffectTypeString
// picks them by costumeIndex; swapping two would swap the texts of two costumes.
SuperHeroModel::SuperHeroModel()
    : m_effects{LanguageFreeText("CaptainCosEff1"), LanguageFreeText("CaptainCosEff2"), LanguageFreeText("CaptainCosEff3"),
        LanguageFreeText("CaptainCosEff4"), LanguageFreeText("CaptainCosEff5"), LanguageFreeText("CaptainCosEff6"),
        LanguageFreeText("CaptainCosEff7"), LanguageFreeText("CaptainCosEff8"), LanguageFreeText("CaptainCosEff9"),
        LanguageFreeText("CaptainCosEff10")}
    , effStr1("CaptainCosPercent")
    , effStr2("CaptainCosIncrease")
    , effStr3("CaptainCosIncrease2")
    , effStr4("CaptainCosDecrease")
    , effStr5("CaptainCosStr1")
    , effStr6("CaptainCosStr2")
    , txtCostumeUpgradeEffect("DungeonDecoUp1")
{
}

void SuperHeroModel::loadDataFile()
{
    m_dataFile = std::make_unique<SuperHeroDataFile>();
    // The old pointer led into the table just replaced; clearing it makes getData fetch from the
    // new one.
    m_data = nullptr;
}

const SuperHeroData& SuperHeroModel::getData()
{
    if (m_data == nullptr) {
        if (!m_dataFile) {
            throw std::logic_error("The captain table is not loaded");
        }
        m_data = &m_dataFile->getData();
    }
    return *m_data;
}

SuperHero& SuperHeroModel::captain()
{
    return SuperHeroStatus::Instance().Get();
}

// Several callers drop the result and use the throw alone, so that a bad costume fails before its
// tuner or saved state is read.
std::size_t SuperHeroModel::costumeIndex(CaptainCostume cos)
{
    const auto index = static_cast<std::int32_t>(cos);
    if (index < 0 || index >= CostumeCount) {
        throw std::invalid_argument("Unknown Argument " + std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

bool SuperHeroModel::owns(CaptainCostume cos)
{
    return captain().IsOpendCostume(cos);
}

// The Red costume goes into stage 0; grade, boss reward and research add up in stage 1 and
// compound with it. Table value 1000, Red 10 and 20 + 5 + 5 percent give 1100, then 1430. The
// offset moves the attack level but not the grade. The caller owns the result and can fill the
// later stages.
std::unique_ptr<StatValue> SuperHeroModel::Damage(std::int32_t offset)
{
    const SuperHero& hero = captain();
    auto damage = StatValue::Get(getData().Damage.getValueForStep(at(hero.ATTLevel, offset)));
    if (owns(CaptainCostume::Red)) {
        damage->Accum(0, toPercent(CheckedMath::Truncate(CostumeEffect(CaptainCostume::Red))));
    }
    damage->Accum(1, toPercent(getData().Grade.getValueForStep(hero.GradeLevel.Value())));
    damage->Accum(1, hero.BossRewardBonusDamage.Value());
    damage->Accum(1, CoinResearchModel::Instance().Effect(CoinResearch::CaptainDamage));
    return damage;
}

std::int64_t SuperHeroModel::CurDamageBossBonus(std::int32_t offset)
{
    std::int64_t v = getData().Damage.getValueForStep(at(captain().ATTLevel, offset));
    if (owns(CaptainCostume::Red)) {
        v = raisedByPercent(v, CostumeEffect(CaptainCostume::Red));
    }
    // The boss reward's share alone, after the costume: 1100 at 5 percent gives 55. Multiplying
    // before dividing keeps percents below 100 from becoming 0.
    return CheckedMath::Mul(v, captain().BossRewardBonusDamage.Value()) / 100;
}

std::int64_t SuperHeroModel::CurDefence(std::int32_t offset)
{
    std::int64_t v = getData().Defence.getValueForStep(at(captain().DEFLevel, offset));
    if (owns(CaptainCostume::Poor)) {
        v = raisedByPercent(v, CostumeEffect(CaptainCostume::Poor));
    }
    // Widened to 64 bits before the addition, so two large percents cannot overflow. The grade has
    // no part in defence: 600 with 10 + 5 percent gives 690.
    const std::int64_t bonus = std::int64_t{captain().BossRewardBonusDefence.Value()}
        + CoinResearchModel::Instance().Effect(CoinResearch::CaptainDefence);
    return CheckedMath::Add(v, CheckedMath::Mul(v, bonus) / 100);
}

std::int64_t SuperHeroModel::CurDefenceBossBonus(std::int32_t offset)
{
    std::int64_t v = getData().Defence.getValueForStep(at(captain().DEFLevel, offset));
    if (owns(CaptainCostume::Poor)) {
        v = raisedByPercent(v, CostumeEffect(CaptainCostume::Poor));
    }
    return CheckedMath::Mul(v, captain().BossRewardBonusDefence.Value()) / 100;
}

std::int64_t SuperHeroModel::CurHP(std::int32_t offset)
{
    std::int64_t v = getData().HP.getValueForStep(at(captain().HPLevel, offset));
    if (owns(CaptainCostume::GOMGOMGOM)) {
        // Here the effect is the new percentage of the HP, not a raise as in raisedByPercent: 150
        // turns 1000 into 1500.
        v = CheckedMath::Truncate(
            static_cast<double>(CostumeEffect(CaptainCostume::GOMGOMGOM) / 100.0f * static_cast<float>(v)));
    }
    // Unlike defence, HP takes the grade percent too: 1500 with 20 + 5 + 5 percent gives 1950.
    const std::int64_t bonus = CheckedMath::Add(getData().Grade.getValueForStep(captain().GradeLevel.Value()),
        std::int64_t{captain().BossRewardBonusHP.Value()}
            + CoinResearchModel::Instance().Effect(CoinResearch::CaptainHP));
    return CheckedMath::Add(v, CheckedMath::Mul(v, bonus) / 100);
}

std::int64_t SuperHeroModel::CurHPBossBonus(std::int32_t offset)
{
    std::int64_t v = getData().HP.getValueForStep(at(captain().HPLevel, offset));
    if (owns(CaptainCostume::GOMGOMGOM)) {
        v = CheckedMath::Truncate(
            static_cast<double>(CostumeEffect(CaptainCostume::GOMGOMGOM) / 100.0f * static_cast<float>(v)));
    }
    return CheckedMath::Mul(v, captain().BossRewardBonusHP.Value()) / 100;
}

std::int64_t SuperHeroModel::CurGradeBonus(std::int32_t offset)
{
    return getData().Grade.getValueForStep(at(captain().GradeLevel, offset));
}

// Sums offset + 1 steps, starting with the one that leaves the given level: level 7 and offset 2
// add the prices at 7, 8 and 9. A negative offset costs 0, so paying callers must reject it
// themselves.
std::int64_t SuperHeroModel::priceSum(
    const QMModel::SecValueStepper& price, std::int32_t level, std::int32_t offset, std::int64_t stopAbove)
{
    if (offset < 0) {
        return 0;
    }
    std::int64_t sum = 0;
    // A 64-bit counter lets the loop end even at the largest int32 offset and keeps level + k from
    // wrapping.
    for (std::int64_t k = 0; k <= offset; ++k) {
        const std::int64_t step = level + k;
        if (step > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<std::int64_t>::max();
        }
        sum = CheckedMath::Add(sum, price.getValueForStep(static_cast<std::int32_t>(step)));
        // A sum already past what the caller can pay need not be finished.
        if (sum > stopAbove) {
            return sum;
        }
    }
    return sum;
}

std::int64_t SuperHeroModel::CurDamagePrice(std::int32_t offset)
{
    // No sum can exceed this limit, so the early stop stays off and the full price is returned;
    // the same holds for the other three prices.
    return priceSum(getData().DamagePrice, captain().ATTLevel.Value(), offset, std::numeric_limits<std::int64_t>::max());
}

std::int64_t SuperHeroModel::CurDefencePrice(std::int32_t offset)
{
    return priceSum(getData().DefencePrice, captain().DEFLevel.Value(), offset, std::numeric_limits<std::int64_t>::max());
}

std::int64_t SuperHeroModel::CurHPPrice(std::int32_t offset)
{
    return priceSum(getData().HPPrice, captain().HPLevel.Value(), offset, std::numeric_limits<std::int64_t>::max());
}

std::int64_t SuperHeroModel::CurGradePrice(std::int32_t offset)
{
    return priceSum(getData().GradePrice, captain().GradeLevel.Value(), offset, std::numeric_limits<std::int64_t>::max());
}

float SuperHeroModel::ReviveTime()
{
    const SuperHero& hero = captain();
    const SuperHeroData& data = getData();
    // The three levels each add their own milliseconds: 12000 + 8000 + 10000 is 30 seconds, which
    // a Pheonix effect of 20 cuts to 24.
    const std::int64_t millis = CheckedMath::Add(CheckedMath::Add(data.ReviveTime1.getValueForStep(hero.ATTLevel.Value()),
                                                     data.ReviveTime2.getValueForStep(hero.DEFLevel.Value())),
        data.ReviveTime3.getValueForStep(hero.HPLevel.Value()));
    float seconds = static_cast<float>(millis) / 1000.0f;
    if (owns(CaptainCostume::Pheonix)) {
        seconds *= 1.0f - CostumeEffect(CaptainCostume::Pheonix) / 100.0f;
    }
    return seconds;
}

float SuperHeroModel::AttackSpeed()
{
    return static_cast<float>(getData().AttackSpeed.Value()) / 1000.0f;
}

float SuperHeroModel::DamageBuff()
{
    // The Default effect counts without an ownership test, and Attack adds to it when owned: 10
    // and 15 give a factor of 1.25.
    const float attack = owns(CaptainCostume::Attack) ? CostumeEffect(CaptainCostume::Attack) : 0.0f;
    return 1.0f + (CostumeEffect(CaptainCostume::Default) + attack) / 100.0f;
}

std::int32_t SuperHeroModel::BatttleTowerHPBonus()
{
    return getData().HPBonusPerGrade.Value() * captain().GradeLevel.Value();
}

bool SuperHeroModel::CanUpgradeWeapon(std::int32_t offset)
{
    const std::int64_t fame = CommonStatus::Instance().Fame.Value();
    // With fame as the limit, a long sum ends at the first step that is too dear and the answer
    // stays the same. Ten levels are asked for with offset 9.
    return fame >= priceSum(getData().DamagePrice, captain().ATTLevel.Value(), offset, fame);
}

bool SuperHeroModel::CanUpgradeArmor(std::int32_t offset)
{
    const std::int64_t fame = CommonStatus::Instance().Fame.Value();
    return fame >= priceSum(getData().HPPrice, captain().HPLevel.Value(), offset, fame);
}

bool SuperHeroModel::CanUpgradeShield(std::int32_t offset)
{
    const std::int64_t fame = CommonStatus::Instance().Fame.Value();
    return fame >= priceSum(getData().DefencePrice, captain().DEFLevel.Value(), offset, fame);
}

bool SuperHeroModel::CanUpgradeGrade(std::int32_t offset)
{
    // Grade + offset is the level the last step starts from, so a step from MaxGradeLevel - 1 is
    // allowed and ends exactly at the maximum.
    if (std::int64_t{captain().GradeLevel.Value()} + offset >= MaxGradeLevel) {
        return false;
    }
    const std::int64_t fame = CommonStatus::Instance().Fame.Value();
    return fame >= priceSum(getData().GradePrice, captain().GradeLevel.Value(), offset, fame);
}

bool SuperHeroModel::tryUpgrade(QMModel::SecValueInt32& level, const QMModel::SecValueStepper& price,
    std::int32_t n, void (ICaptainState::*notify)())
{
    std::int32_t raised = 0;
    // Without the first test, n = 0 or less would reach priceSum with a negative offset and cost
    // nothing, and a negative n would even lower the level.
    if (n < 1 || __builtin_add_overflow(level.Value(), n, &raised)) {
        return false;
    }
    CommonStatus& wallet = CommonStatus::Instance();
    const std::int64_t cost = priceSum(price, level.Value(), n - 1, wallet.Fame.Value());
    if (wallet.Fame.Value() < cost) {
        return false;
    }
    wallet.Fame.Sub(cost);
    level.SetValue(raised);
    // Told after the level is written, so the state can read the new value. With no current state
    // the upgrade still stands.
    if (m_curState != nullptr) {
        (m_curState->*notify)();
    }
    return true;
}

bool SuperHeroModel::TryUpgradeWeapon(std::int32_t n)
{
    return tryUpgrade(captain().ATTLevel, getData().DamagePrice, n, &ICaptainState::WeaponUpgraded);
}

bool SuperHeroModel::TryUpgradeArmor(std::int32_t n)
{
    return tryUpgrade(captain().HPLevel, getData().HPPrice, n, &ICaptainState::ArmorUpgraded);
}

bool SuperHeroModel::TryUpgradeShield(std::int32_t n)
{
    return tryUpgrade(captain().DEFLevel, getData().DefencePrice, n, &ICaptainState::ShieldUpgraded);
}

bool SuperHeroModel::TryUpgradeGrade(std::int32_t n)
{
    // The cap is tested here because tryUpgrade knows no maximum. Testing n first also keeps n - 1
    // from overflowing.
    if (n < 1 || !CanUpgradeGrade(n - 1)) {
        return false;
    }
    return tryUpgrade(captain().GradeLevel, getData().GradePrice, n, &ICaptainState::GradeUpgraded);
}

std::string SuperHeroModel::CostumeName(CaptainCostume cos)
{
    return TextManager::Instance().Get(CommonHeader::Instance().SuperHeroCostumeNames.at(costumeIndex(cos)));
}

// Reads the effect at the saved level whether or not the costume is owned; stat code must ask owns
// first.
float SuperHeroModel::CostumeEffect(CaptainCostume cos)
{
    costumeIndex(cos);
    const QMModel::SecValueIntLevelTuner& tuner = CommonHeader::Instance().GetCaptainCosTuner(cos);
    return static_cast<float>(tuner.GetEffect(SuperHeroStatus::Instance().Level(cos)));
}

std::string SuperHeroModel::CostumeEffectTypeString(CaptainCostume cos)
{
    return m_effects[costumeIndex(cos)].Get();
}

std::string SuperHeroModel::CostumeEffectValueString(CaptainCostume cos)
{
    costumeIndex(cos);
    const float a = CostumeEffect(cos);
    switch (cos) {
    case CaptainCostume::Default:
        return effStr1.Get({a});
    case CaptainCostume::Attack:
        // The second number is the total that DamageBuff applies: 15 with a Default effect of 10
        // shows 15 and 25.
        return effStr3.Get({a, a + CostumeEffect(CaptainCostume::Default)});
    case CaptainCostume::Pheonix:
    case CaptainCostume::Bakery:
        return effStr4.Get({a});
    case CaptainCostume::Fasten:
        return effStr5.Get({a});
    case CaptainCostume::GOMGOMGOM:
        return effStr6.Get({a});
    default:
        return effStr2.Get({a});
    }
}

std::string SuperHeroModel::CostumeEffectString(CaptainCostume cos)
{
    const std::string type = CostumeEffectTypeString(cos);
    return Platform::StringFormat::Format("{0}{1}[-]", {hasCostume(cos) ? "[FF7417]" : "[777777]", type});
}

std::int32_t SuperHeroModel::CostumePrice(CaptainCostume cos)
{
    return CommonHeader::Instance().SuperHeroCostumeOpenPrices.at(costumeIndex(cos)).Value();
}

std::int32_t SuperHeroModel::CostumePriceType(CaptainCostume cos)
{
    return CommonHeader::Instance().SuperHeroCostumePriceTypes.at(costumeIndex(cos)).Value();
}

bool SuperHeroModel::canBuyCostume(CaptainCostume cos)
{
    costumeIndex(cos);
    if (cos == CaptainCostume::Default) {
        return false;
    }
    const std::int32_t currency = CostumePriceType(cos);
    // Without this throw, an unknown currency would be compared with the magic stones below.
    if (currency != Gold && currency != Gems) {
        throw std::invalid_argument("Unknown Argument " + std::to_string(currency));
    }
    const CommonStatus& wallet = CommonStatus::Instance();
    return (currency == Gold ? wallet.Gold.Value() : wallet.MagicStone.Value()) >= CostumePrice(cos);
}

bool SuperHeroModel::tryBuyCostume(CaptainCostume cos)
{
    // Ownership comes first, so a second purchase is not paid for. canBuyCostume also limits the
    // currency to the two handled below.
    if (hasCostume(cos) || !canBuyCostume(cos)) {
        return false;
    }
    captain().OpenCostume(cos);
    CommonStatus& wallet = CommonStatus::Instance();
    (CostumePriceType(cos) == Gold ? wallet.Gold : wallet.MagicStone).Sub(CostumePrice(cos));
    return true;
}

bool SuperHeroModel::hasCostume(CaptainCostume cos)
{
    costumeIndex(cos);
    return owns(cos);
}

bool SuperHeroModel::trySelectCostume(CaptainCostume cos)
{
    if (!hasCostume(cos)) {
        return false;
    }
    captain().SetCurrentCostume(cos);
    // The cast gives null when there is no captain object or it has no skin support; the choice is
    // saved either way.
    if (auto* skin = dynamic_cast<IHeroSkin*>(ObjectsStatus::Instance().SuperHero)) {
        skin->SetSkin(SuperHeroCostumeSkinName(cos));
    }
    return true;
}

std::string SuperHeroModel::SuperHeroCostumeSkinName(CaptainCostume cos)
{
    // Indexed by costume number but not in numeric order: costume 6 has skin 9 and costume 9 has
    // skin 7, so the name cannot be computed.
    static const std::array<const char*, CostumeCount> skins = {"6", "1", "2", "3", "4", "5", "9", "8", "10", "7"};
    return skins[costumeIndex(cos)];
}

bool SuperHeroModel::HasMoreCostumeLevel(CaptainCostume cos)
{
    costumeIndex(cos);
    return CommonHeader::Instance().GetCaptainCosTuner(cos).HasMoreLevel(SuperHeroStatus::Instance().Level(cos));
}

std::int32_t SuperHeroModel::CostumeUpgradePrice(CaptainCostume cos)
{
    costumeIndex(cos);
    return CommonHeader::Instance().GetCaptainCosTuner(cos).GetPrice(SuperHeroStatus::Instance().Level(cos));
}

bool SuperHeroModel::TryUpgradeCostume(CaptainCostume cos)
{
    if (!HasMoreCostumeLevel(cos)) {
        return false;
    }
    // Taken before Upgrade, since the price belongs to the saved level; afterwards it would be
    // that of the following step.
    const std::int32_t price = CostumeUpgradePrice(cos);
    CommonStatus& wallet = CommonStatus::Instance();
    if (wallet.MagicStone.Value() < price) {
        return false;
    }
    SuperHeroStatus::Instance().Upgrade(cos);
    wallet.MagicStone.Sub(price);
    return true;
}

std::string SuperHeroModel::CostumeUpgradeEffect(CaptainCostume cos)
{
    costumeIndex(cos);
    const QMModel::SecValueIntLevelTuner& tuner = CommonHeader::Instance().GetCaptainCosTuner(cos);
    const std::int32_t level = SuperHeroStatus::Instance().Level(cos);
    // The absolute value lets effects that fall with the level show a positive step: 20 to 25 and
    // 25 to 20 both give 5.
    return txtCostumeUpgradeEffect.Get({std::abs(tuner.GetEffect(level + 1) - tuner.GetEffect(level))});
}

} // namespace Model
