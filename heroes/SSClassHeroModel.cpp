/*
 * Maps a class number 23 .. 30 to a slot 0 .. 7, through which holders, prices and conditions are
 * read. Two flows run side by side: ordinary heroes pass the material roll and are counted in the
 * holders, in memory, while the paid steps test unique marks and soul stones and then change the
 * saved status. loadDataFile must run before a hero is offered, because it makes the holders.
 */
#include "heroes/SSClassHeroModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/HeroModel.h"

namespace Model {

std::size_t SSClassHeroModel::index(std::int32_t type)
{
    if (type < FirstType || type >= FirstType + Count) {
        throw std::invalid_argument("Not an SS class: " + std::to_string(type));
    }
    return static_cast<std::size_t>(type - FirstType);
}

SSClassHeroStatus& SSClassHeroModel::savedStatus(std::int32_t type)
{
    // Called for its throw alone, so that a wrong type fails before the status lookup.
    index(type);
    return *ZadaradeveStatus::Instance().getSSClassStatus(type);
}

void SSClassHeroModel::loadDataFile()
{
    HeroModel& heroes = HeroModel::Instance();
    for (std::int32_t type = FirstType; type < FirstType + Count; ++type) {
        // The holder keeps references to the row and the status, so both must outlive it. Loading
        // again drops the collected counts.
        m_heros[index(type)] = std::make_unique<SSClassMaterial>(static_cast<StoreType>(type),
            heroes.GetSSClassBalance(type), savedStatus(type));
    }
}

SSClassMaterial& SSClassHeroModel::GetMaterialHolder(std::int32_t type)
{
    const auto& holder = m_heros[index(type)];
    if (!holder) {
        throw std::logic_error("The SS-class model is not loaded");
    }
    return *holder;
}

bool SSClassHeroModel::TryStockAsMaterial(StoreType storeClass)
{
    // One roll decides for the hero as a whole; rolling inside the loop would give it up to eight
    // chances.
    if (!CommonHeader::Instance().SSClassMaterialProbability.Play(0.0f)) {
        return false;
    }
    const CommonStatus& common = CommonStatus::Instance();
    for (std::int32_t type = FirstType; type < FirstType + Count; ++type) {
        if (common.SSClassLockState(type)) {
            continue;
        }
        SSClassMaterial& material = GetMaterialHolder(type);
        // A closed class, or one with no short slot for this store class, refuses and the next is
        // asked, so lower type numbers fill first.
        if (!material.Stock(storeClass)) {
            continue;
        }
        if (material.IsCompleted()) {
            HeroModel& heroes = HeroModel::Instance();
            if (heroes.Controller() == nullptr) {
                throw std::logic_error("No hero view controller");
            }
            heroes.Controller()->createSSClassHero(static_cast<StoreType>(type));
            // Without this the full slots would refuse further heroes and the class would make no
            // second one.
            material.Reset();
        }
        return true;
    }
    return false;
}

std::int64_t SSClassHeroModel::OpenPrice(std::int32_t type) const
{
    return CommonHeader::Instance().SSClassHeroOpenPrice.at(index(type)).Value();
}

std::int64_t SSClassHeroModel::UpgradePrice(std::int32_t type) const
{
    const std::int32_t level = savedStatus(type).Level.Value();
    return CommonHeader::Instance().SSClassHeroATTBalances.at(index(type)).GetPrice(level);
}

bool SSClassHeroModel::HasMoreLevel(std::int32_t type) const
{
    const std::int32_t level = savedStatus(type).Level.Value();
    return CommonHeader::Instance().SSClassHeroATTBalances.at(index(type)).HasMoreLevel(level);
}

std::int32_t SSClassHeroModel::UniqueMark(StoreType storeClass)
{
    const StoreStatus& store = ZadaradeveStatus::Instance().getStatus(storeClass);
    // The + 1 keeps an open unique hero at level 0 (mark 1) apart from a closed one (mark 0).
    return store.IsUniqueOpened() ? store.UniqueLevel() + 1 : 0;
}

bool SSClassHeroModel::materialsMeet(std::int32_t type, std::int32_t mark) const
{
    const HeroSSClassDataRow& row = HeroModel::Instance().GetSSClassBalance(type);
    return std::all_of(row.Materials.begin(), row.Materials.end(),
        [mark](StoreType material) { return UniqueMark(material) >= mark; });
}

std::int32_t SSClassHeroModel::RequiredMark(std::int32_t type) const
{
    const CommonHeader& header = CommonHeader::Instance();
    const SSClassHeroStatus& status = savedStatus(type);
    if (!status.IsOpened()) {
        return header.SSClassHeroOpenCondition.at(index(type)).Value();
    }
    return header.SSClassHeroUpgradeCondition.at(index(type)).at(static_cast<std::size_t>(status.Level.Value())).Value();
}

bool SSClassHeroModel::CanOpen(std::int32_t type) const
{
    const SSClassHeroStatus& status = savedStatus(type);
    return !status.IsOpened() && materialsMeet(type, RequiredMark(type))
        && CommonStatus::Instance().SoulStone.Value() >= OpenPrice(type);
}

bool SSClassHeroModel::CanUpgrade(std::int32_t type) const
{
    const SSClassHeroStatus& status = savedStatus(type);
    const auto& conditions = CommonHeader::Instance().SSClassHeroUpgradeCondition.at(index(type));
    const std::int32_t level = status.Level.Value();
    // The order matters: the level range guards the lookup in RequiredMark, and HasMoreLevel
    // guards UpgradePrice, which throws at the last level.
    return status.IsOpened() && level >= 0 && level < static_cast<std::int32_t>(conditions.size())
        && HasMoreLevel(type) && materialsMeet(type, RequiredMark(type))
        && CommonStatus::Instance().SoulStone.Value() >= UpgradePrice(type);
}

bool SSClassHeroModel::TryOpen(std::int32_t type)
{
    if (!CanOpen(type)) {
        return false;
    }
    const std::int64_t price = OpenPrice(type);
    savedStatus(type).Open();
    CommonStatus::Instance().SoulStone.Sub(price);
    return true;
}

bool SSClassHeroModel::TryUpgrade(std::int32_t type)
{
    if (!CanUpgrade(type)) {
        return false;
    }
    // Read before the level rises: from level 4 this is the step to 5; after Add it would be the
    // step to 6.
    const std::int64_t price = UpgradePrice(type);
    savedStatus(type).Level.Add(1);
    CommonStatus::Instance().SoulStone.Sub(price);
    return true;
}

float SSClassHeroModel::ProgressRatio(std::int64_t value, std::int64_t goal)
{
    // Tested first, so the division has no zero divisor. Otherwise 3 of 4 gives 0.75 and 9 of 4 is
    // clamped to 1.
    if (goal <= 0) {
        return 1.0f;
    }
    return static_cast<float>(std::clamp(static_cast<double>(value) / static_cast<double>(goal), 0.0, 1.0));
}

} // namespace Model
