/*
 * Looks up rune bonuses and performs the random rune upgrade of a store class. The table is
 * addressed by a level and the class grade: a rune's own level selects its bonus, while the
 * store's total rune level selects the upgrade price. loadDataFile must run before any lookup. An
 * upgrade spends gold and runes from the shared wallet and raises one rune in the store record.
 */
#include "heroes/RuneModel.h"

#include <stdexcept>
#include <vector>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/HeroModel.h"
#include "platform/random/Random.h"

namespace Model {

namespace {

constexpr int RuneCount = static_cast<int>(Rune::NumberOfRunes);

} // namespace

void RuneModel::loadDataFile()
{
    m_runeData = std::make_unique<RuneDataFile>();
    m_runeData->prepare();
}

RuneDataFile& RuneModel::table()
{
    if (!m_runeData) {
        throw std::logic_error("The rune table is not loaded");
    }
    return *m_runeData;
}

std::int32_t RuneModel::classGrade(std::int32_t type)
{
    return static_cast<std::int32_t>(HeroModel::Instance().ClassGrade(type));
}

const RuneData* RuneModel::GetRuneData(std::int32_t level, std::int32_t grade)
{
    return table().GetData(level, grade);
}

// Level 0 means no bonus, and rows start at 0, so level 3 reads row 2. A level past the table
// throws instead of counting as 0.
std::int32_t RuneModel::GetRuneBonus(std::int32_t type, Rune rune)
{
    const std::int32_t level = ZadaradeveStatus::Instance().getStatus(type).GetRuneLevel(rune);
    if (level == 0) {
        return 0;
    }
    const RuneData* row = GetRuneData(level - 1, classGrade(type));
    if (row == nullptr) {
        throw std::out_of_range("Rune level " + std::to_string(level) + " is past the rune table");
    }
    return row->Value(rune);
}

bool RuneModel::ExistNextLevel(std::int32_t type, Rune rune)
{
    // The current level used as a row index already names the next level: a rune at level 3 checks
    // row 3.
    const RuneData* row = GetRuneData(ZadaradeveStatus::Instance().getStatus(type).GetRuneLevel(rune), classGrade(type));
    return row != nullptr && row->ExistLevel(rune);
}

bool RuneModel::CanUpgradeRune(std::int32_t type)
{
    const StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    const RuneData* row = GetRuneData(store.GetTotalRuneLevel(), classGrade(type));
    const CommonStatus& wallet = CommonStatus::Instance();
    if (row == nullptr || wallet.Gold.Value() < row->NeedGold.Value() || wallet.Rune.Value() < row->NeedRunes.Value()) {
        return false;
    }
    for (int rune = 0; rune < RuneCount; ++rune) {
        if (ExistNextLevel(type, static_cast<Rune>(rune))) {
            return true;
        }
    }
    return false;
}

// NumberOfRunes is the result for no upgrade; in that case nothing has been spent.
Rune RuneModel::tryUpgradeRune(std::int32_t type)
{
    StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    const std::int32_t grade = classGrade(type);
    const RuneData* row = GetRuneData(store.GetTotalRuneLevel(), grade);
    CommonStatus& wallet = CommonStatus::Instance();
    if (row == nullptr || wallet.Gold.Value() < row->NeedGold.Value() || wallet.Rune.Value() < row->NeedRunes.Value()) {
        return Rune::NumberOfRunes;
    }
    const auto& weights = CommonHeader::Instance().RuneUpgradeRate.at(static_cast<std::size_t>(grade));
    std::vector<Rune> candidates;
    float sum = 0.0f;
    for (int kind = 0; kind < RuneCount; ++kind) {
        const auto rune = static_cast<Rune>(kind);
        if (ExistNextLevel(type, rune)) {
            candidates.push_back(rune);
            // Only runes that can still grow add to the sum, so finished runes leave their share
            // to the others.
            sum += weights.at(static_cast<std::size_t>(kind)).Value();
        }
    }
    if (candidates.empty()) {
        return Rune::NumberOfRunes;
    }
    float r = Platform::Random::Instance().Range(0.0f, sum * 100.0f);
    // Walks the weights until the roll falls inside one. With weights 0.5 and 0.3 the roll spans 0
    // to 80; a roll of 60 passes the first 50, leaving 10, which lands in the second.
    for (const Rune rune : candidates) {
        const float w = weights.at(static_cast<std::size_t>(rune)).Value() * 100.0f;
        if (r <= w) {
            // Payment waits until a rune is chosen, so price and level change together.
            wallet.Gold.Sub(row->NeedGold.Value());
            wallet.Rune.Sub(row->NeedRunes.Value());
            store.RuneLevelUp(rune, 1);
            return rune;
        }
        r -= w;
    }
    // Float rounding can leave r just above the last weight; the attempt then ends here without
    // payment.
    return Rune::NumberOfRunes;
}

} // namespace Model
