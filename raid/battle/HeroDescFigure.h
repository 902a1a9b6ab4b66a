#pragma once

namespace Model {
class HeroStatDesc;
}
namespace Skeletal {
class SkeletonAnimation;
}

namespace View {

class HeroAnimations;

// The figure of a described raid hero from the heroes' figure pools: the SS-class figure for an SS class, the
// unique hero's for a unique one, else the store hero's in its enhanced and epic look. None for a class that no
// hero has (a service may send any number), which then shows no figure.
Skeletal::SkeletonAnimation* GetHeroAnimation(const Model::HeroStatDesc& desc, HeroAnimations& figures);

} // namespace View
