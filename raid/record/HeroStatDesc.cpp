/*
 * Packs a raid hero's unique and epic flags into one grade number and carries it with the class
 * and figures to and from the wire. Name goes through IsKnownClass before any table lookup,
 * because the wire constructor accepts whatever integers arrive.
 */
#include "raid/record/HeroStatDesc.h"

#include <exception>

#include "data/StoreType.h"
#include "data/text/LanguageFreeText.h"
#include "heroes/HeroModel.h"
#include "raid/record/Response.h"
#include "shell/PostParameter.h"

namespace Model {
namespace {

constexpr std::int32_t UniqueGrade = 1;
constexpr std::int32_t EpicGrade = 10;

} // namespace

// A unique and epic store hero gets 1 + 10 = 11: odd reads back as unique, above 9 as epic. An
// epic one alone gets 10.
HeroStatDesc::HeroStatDesc(std::int32_t heroClass, bool unique, bool epic, std::int64_t damage, std::int64_t hp)
    : Damage(damage)
    , HP(hp)
    , m_class(heroClass)
    , m_grade(heroClass > 22 ? 0 : (unique ? UniqueGrade : 0) + (epic ? EpicGrade : 0))
{
}

HeroStatDesc::HeroStatDesc(const QMModel::JsonMap& wire)
    : Damage(RaidJson::Long(wire, "Damage"))
    , HP(RaidJson::Long(wire, "HP"))
    , m_class(RaidJson::Int(wire, "Class"))
    , m_grade(RaidJson::Int(wire, "Grade"))
{
}

void HeroStatDesc::WriteTo(PostParameter& body) const
{
    body.StartObject();
    body.addValue("Class", m_class);
    body.addValue("Grade", m_grade);
    body.addValue("Damage", Damage);
    body.addValue("HP", HP);
    body.EndObject();
}

bool HeroStatDesc::IsKnownClass() const
{
    return (m_class >= 0 && m_class <= HeroClass::LastStoreClass)
        || (m_class >= HeroClass::FirstSSClass && m_class <= HeroClass::LastSSClass);
}

std::string HeroStatDesc::Name() const
{
    if (!IsKnownClass()) {
        return "Unknown Hero";
    }
    // A lookup that throws ends in the same text as an unknown class, so those failures don't
    // reach the caller.
    try {
        HeroModel& heroes = HeroModel::Instance();
        if (IsSSClass()) {
            return heroes.GetSSClassBalance(m_class).Name();
        }
        const std::string store = heroes.getDataLevel(m_class, IsEnhanced(), IsEpic()).StoreName();
        return IsUnique() ? LanguageFreeText("UniqueStoreName").Get(store) : store;
    } catch (const std::exception&) {
        return "Unknown Hero";
    }
}

} // namespace Model
