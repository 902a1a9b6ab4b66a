#pragma once

#include <cstdint>

namespace Model {

// The grade of a hero class; store classes are C, B or A, the SS classes have their own grade.
enum class HeroGrade : std::int32_t {
    GradeC = 0,
    GradeB = 1,
    GradeA = 2,
    NumberOfGrades = 3,
    SSClass = 4,
};

} // namespace Model
