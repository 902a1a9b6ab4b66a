/*
 * Chooses the pool that gives a described hero's figure, testing for an unknown class first, then
 * SS class, then unique, so a description that is both SS class and unique gets the SS-class
 * figure.
 */
#include "raid/battle/HeroDescFigure.h"

#include "dungeon/view/HeroAnimations.h"
#include "heroes/HeroStatHolder.h"
#include "raid/record/HeroStatDesc.h"

namespace View {

Skeletal::SkeletonAnimation* GetHeroAnimation(const Model::HeroStatDesc& desc, HeroAnimations& figures)
{
    if (!desc.IsKnownClass()) {
        return nullptr;
    }
    if (desc.IsSSClass()) {
        return figures.GetSSClassHeroAnimation(desc.Class());
    }
    if (desc.IsUnique()) {
        return figures.GetUniqueHeroAnimation(desc.Class());
    }
    // The pool looks store heroes up by holder, so a temporary one carries the class and the two
    // look flags.
    const Model::HeroStatHolder holder(desc.Class(), 0, 0, 0, desc.IsEnhanced(), desc.IsEpic(), false);
    return figures.GetHeroAnimation(holder);
}

} // namespace View
