/*
 * Every call ends in the exception, so callers receive no pointer.
 */
#include "framework/model/HeroGenerator.h"

#include <stdexcept>

namespace Model {

QMViewController::ViewableObject* HeroGenerator::createIfNeed()
{
    throw std::logic_error("not implemented");
}

} // namespace Model
