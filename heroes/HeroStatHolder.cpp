/*
 * Keeps the inputs of a hero's stat: class, levels and tier flags, filled either from explicit
 * arguments or from the saved store and SS records. The levels live in the holder itself, while
 * equipment grades are looked up in the store record on each request. The tier flags decide which
 * equipment entry and which tuner apply, so changing a flag changes the bonuses without another
 * load. Either Init clears the rune flag, so rune and gem data must be set after it.
 */
#include "heroes/HeroStatHolder.h"

#include "data/CommonHeader.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/HeroModel.h"

namespace Model {

namespace {

// Both ends of the range count as SS classes.
bool isSSClass(std::int32_t type)
{
    return type >= HeroClass::FirstSSClass && type <= HeroClass::LastSSClass;
}

// Equipment-grade tuners 3 and 4 belong to enhanced and unique heroes; 0 .. 2 to the class grades.
constexpr std::size_t EnhancedTuner = 3;
constexpr std::size_t UniqueTuner = 4;

} // namespace

// The SS flag is derived from the class here, but the SS row stays null until the Init overload
// that takes a grade fetches it.
HeroStatHolder::HeroStatHolder(std::int32_t type)
    : m_Class(type)
    , m_AttLevel(0)
    , m_HPLevel(0)
    , m_CraftLevel(0)
    , m_enhanceLevel(0)
    , m_uniqueLevel(0)
    , m_ssClassLevel(0)
    , m_isSSClassHero(isSSClass(type))
{
}

HeroStatHolder::HeroStatHolder(std::int32_t type, std::int32_t att, std::int32_t hp, std::int32_t craft,
    bool isEnhanced, bool isEpic, bool isUnique)
    : HeroStatHolder(type)
{
    Init(type, att, hp, craft, isEnhanced, isEpic, isUnique);
}

void HeroStatHolder::Init(std::int32_t type, std::int32_t att, std::int32_t hp, std::int32_t craft, bool isEnhanced,
    bool isEpic, bool isUnique)
{
    // The cached row belongs to the old class; dropping it makes BaseData look up the new one.
    // With an unchanged class the cache is kept.
    if (type != m_Class) {
        m_baseData = nullptr;
    }
    m_Class = type;
    m_AttLevel.SetValue(att);
    m_HPLevel.SetValue(hp);
    m_CraftLevel.SetValue(craft);
    m_isEnhancedHero = isEnhanced;
    m_isEpicHero = isEpic;
    m_isUniqueHero = isUnique;
    m_enhanceLevel.SetValue(0);
    m_needRuneApply = false;
}

// For a grade other than SSClass only the four flags are cleared; the class and level passed in
// are ignored.
void HeroStatHolder::Init(std::int32_t type, HeroGrade grade, std::int32_t level)
{
    m_isEnhancedHero = false;
    m_isEpicHero = false;
    m_isUniqueHero = false;
    m_needRuneApply = false;
    if (grade == HeroGrade::SSClass) {
        m_Class = type;
        m_baseData = nullptr;
        m_ssClassData = &HeroModel::Instance().GetSSClassBalance(type);
        m_isSSClassHero = true;
        m_ssClassLevel.SetValue(level);
    }
}

// The copy has its own levels, so changing them leaves this holder alone, but it points at the
// same SS row. The cached store row is not copied; BaseData fetches it again on first use.
std::shared_ptr<HeroStatHolder> HeroStatHolder::Clone() const
{
    auto copy = std::make_shared<HeroStatHolder>(m_Class);
    copy->m_ssClassData = m_ssClassData;
    copy->m_AttLevel.SetValue(m_AttLevel.Value());
    copy->m_HPLevel.SetValue(m_HPLevel.Value());
    copy->m_CraftLevel.SetValue(m_CraftLevel.Value());
    copy->m_enhanceLevel.SetValue(m_enhanceLevel.Value());
    copy->m_uniqueLevel.SetValue(m_uniqueLevel.Value());
    copy->m_ssClassLevel.SetValue(m_ssClassLevel.Value());
    copy->m_isEnhancedHero = m_isEnhancedHero;
    copy->m_isEpicHero = m_isEpicHero;
    copy->m_isUniqueHero = m_isUniqueHero;
    copy->m_isSSClassHero = m_isSSClassHero;
    copy->m_needRuneApply = m_needRuneApply;
    copy->SkipEquipments = SkipEquipments;
    return copy;
}

void HeroStatHolder::SetNeedRuneAndEnhancement()
{
    if (m_isSSClassHero) {
        return;
    }
    const StoreStatus& store = ZadaradeveStatus::Instance().getStatus(m_Class);
    m_enhanceLevel.SetValue(store.GemUpgrade.Value());
    m_uniqueLevel.SetValue(store.UniqueLevel());
    m_needRuneApply = true;
}

void HeroStatHolder::LoadCurrentStatus()
{
    ZadaradeveStatus& stores = ZadaradeveStatus::Instance();
    if (m_isSSClassHero) {
        const SSClassHeroStatus* status = stores.getSSClassStatus(m_Class);
        // An SS class without a saved record counts as level 0.
        Init(m_Class, HeroGrade::SSClass, status != nullptr ? status->Level.Value() : 0);
        return;
    }
    const StoreStatus& store = stores.getStatus(m_Class);
    // Saved levels start at 1 and the holder's at 0, so a saved weapon level of 5 becomes attack
    // level 4. The two kept flags are passed by value, so Init can overwrite the members.
    Init(m_Class, store.WeaponLV.Value() - 1, store.ArmorLV.Value() - 1, store.CraftmanshipLV.Value() - 1,
        m_isEnhancedHero, store.GetGrade() == 1, m_isUniqueHero);
    // Must follow Init, which has just zeroed the enhanced level and cleared the rune flag.
    SetNeedRuneAndEnhancement();
}

const ValorkeepDataRow* HeroStatHolder::BaseData() const
{
    if (m_isSSClassHero) {
        return nullptr;
    }
    if (m_baseData == nullptr) {
        m_baseData = &HeroModel::Instance().getDefaultData(m_Class);
    }
    return m_baseData;
}

// Index into the store's grade arrays: 0 normal, 1 enhanced, 2 unique. A holder with both flags
// counts as unique.
std::size_t HeroStatHolder::tier() const
{
    return m_isUniqueHero ? 2 : m_isEnhancedHero ? 1 : 0;
}

// Points at the store record's own entry, so a write through it changes the store.
QMModel::SecValueInt32* HeroStatHolder::EquipmentWeaponLevel() const
{
    if (m_isSSClassHero) {
        return nullptr;
    }
    return &ZadaradeveStatus::Instance().getStatus(m_Class).WeaponGrade[tier()];
}

QMModel::SecValueInt32* HeroStatHolder::EquipmentArmorLevel() const
{
    if (m_isSSClassHero) {
        return nullptr;
    }
    return &ZadaradeveStatus::Instance().getStatus(m_Class).ArmorGrade[tier()];
}

const QMModel::SecValueIntLevelTuner* HeroStatHolder::EquipmentLevelTuner() const
{
    if (m_isSSClassHero) {
        return nullptr;
    }
    const auto& tuners = CommonHeader::Instance().EquipmentGradeEffects;
    // The same precedence as tier(). BaseData cannot be null here because SS holders have already
    // returned.
    const std::size_t index = m_isUniqueHero ? UniqueTuner
        : m_isEnhancedHero                   ? EnhancedTuner
                                             : static_cast<std::size_t>(BaseData()->iHeroGrade);
    return &tuners.at(index);
}

std::int32_t HeroStatHolder::levelBonus(const QMModel::SecValueInt32* level) const
{
    // Has to come before the dereferences below: for an SS holder both the level and the tuner are
    // null.
    if (m_isSSClassHero || SkipEquipments) {
        return 0;
    }
    return EquipmentLevelTuner()->GetEffect(level->Value());
}

std::int32_t HeroStatHolder::WeaponLevelBonus() const
{
    return m_isSSClassHero ? 0 : levelBonus(EquipmentWeaponLevel());
}

std::int32_t HeroStatHolder::ArmorLevelBonus() const
{
    return m_isSSClassHero ? 0 : levelBonus(EquipmentArmorLevel());
}

// The rune flag stays false here, unlike after LoadCurrentStatus.
std::shared_ptr<HeroStatHolder> GetStatHolder(const StoreStatus& store, std::int32_t type)
{
    auto holder = std::make_shared<HeroStatHolder>(type, store.WeaponLV.Value() - 1, store.ArmorLV.Value() - 1,
        store.CraftmanshipLV.Value() - 1, store.GetLevel() == 1, store.GetGrade() == 1, false);
    // Set after construction because the constructor's Init zeroes the enhanced level. The unique
    // level is stored too, but reads as 0 until the unique flag is turned on.
    holder->SetEnhancedLevel(store.GemUpgrade.Value());
    holder->SetUniqueLevel(store.UniqueLevel());
    return holder;
}

std::shared_ptr<HeroStatHolder> GetStatHolder(std::int32_t type)
{
    return GetStatHolder(ZadaradeveStatus::Instance().getStatus(type), type);
}

} // namespace Model
