/*
 * Builds the skeleton and skin pair a popup needs to draw a hero. Each function turns its key into
 * a prefab name and that into a skeleton name; a store hero also takes its skin from the row,
 * while captains share one prefab and differ by costume skin.
 */
#include "heroes/popup/HeroFigures.h"

#include "heroes/HeroSkeletonNames.h"
#include "heroes/SuperHeroModel.h"

namespace View::HeroFigures {

using Model::HeroSkeletonNames;

PopupFigure::Look Hero(const Model::ValorkeepDataRow& row)
{
    return {HeroSkeletonNames::SkeletonName(HeroSkeletonNames::HeroPrefab(row)), HeroSkeletonNames::HeroSkin(row)};
}

PopupFigure::Look Unique(std::int32_t type)
{
    return {HeroSkeletonNames::SkeletonName(HeroSkeletonNames::UniqueHeroPrefab(type)), ""};
}

PopupFigure::Look SSClass(std::int32_t type)
{
    return {HeroSkeletonNames::SkeletonName(HeroSkeletonNames::SSClassHeroPrefab(type)), ""};
}

PopupFigure::Look Captain(Model::CaptainCostume costume)
{
    return {HeroSkeletonNames::SkeletonName(HeroSkeletonNames::SuperHeroPrefab),
        Model::SuperHeroModel::SuperHeroCostumeSkinName(costume)};
}

} // namespace View::HeroFigures
