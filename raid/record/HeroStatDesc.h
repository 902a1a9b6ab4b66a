#pragma once

#include <cstdint>
#include <string>

#include "framework/model/Util.h"

class PostParameter;

namespace Model {

// The wire description of one raid hero ("Class", "Grade", "Damage", "HP"), as the score upload sends it and the
// top-ranker details read it back. Grade: +1 for a unique hero, +10 for an epic one; 0 for every SS-class hero.
class HeroStatDesc {
public:
    // A store hero (class 22 or below) takes its unique and epic flags into the grade; an SS-class hero has 0.
    HeroStatDesc(std::int32_t heroClass, bool unique, bool epic, std::int64_t damage, std::int64_t hp);
    // From a wire object; throws RaidReplyError when a key is missing or does not convert.
    explicit HeroStatDesc(const QMModel::JsonMap& wire);

    // One object with "Class", "Grade", "Damage", "HP" in that order.
    void WriteTo(PostParameter& body) const;

    std::int32_t Class() const { return m_class; }
    std::int32_t Grade() const { return m_grade; }
    bool IsUnique() const { return m_grade % 2 != 0; }
    bool IsEnhanced() const { return m_grade % 2 == 0; }
    bool IsEpic() const { return m_grade > 9; }
    bool IsSSClass() const { return m_class > 22; }
    // Classes 0..21 and 23..30; a description of another (as a service might send) names no hero.
    bool IsKnownClass() const;
    // The SS-class row's name, or the store's name ("UniqueStoreName" around it for a unique hero);
    // "Unknown Hero" when no row answers.
    std::string Name() const;

    std::int64_t Damage;
    std::int64_t HP;

private:
    std::int32_t m_class;
    std::int32_t m_grade;
};

} // namespace Model
