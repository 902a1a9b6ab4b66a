#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/WeakRef.h"

namespace Engine {
class Transform;
}
namespace Skeletal {
class SkeletonAnimation;
}
namespace Model {
class HeroStatHolder;
}

namespace View {

// The heroes' figures, pooled by skeleton: the novice's, each store class's (with the skin of its row), the SS
// classes', and the unique heroes', which are made for one hero. A returned figure waits inactive under the pool's
// holder. A figure whose skeleton or skin is missing is none, logged once per name; the hero then has no figure.
class HeroAnimations {
public:
    explicit HeroAnimations(Engine::Transform& holder);

    // The packaged skeleton a hero figure's resource path names: the path without its "Prefab/" ("Heros/Novice").
    static std::string SkeletonName(const std::string& prefabPath);

    Skeletal::SkeletonAnimation* GetNoviceAnimation();
    Skeletal::SkeletonAnimation* GetHeroAnimation(const Model::HeroStatHolder& holder);
    Skeletal::SkeletonAnimation* GetUniqueHeroAnimation(std::int32_t type);
    Skeletal::SkeletonAnimation* GetSSClassHeroAnimation(std::int32_t type);
    void ReturnNoviceAnimation(Skeletal::SkeletonAnimation& skeleton);
    // Classes 0 .. 21; opacity and time scale back to 1.
    void ReturnHeroAnimation(std::int32_t type, Skeletal::SkeletonAnimation& skeleton);
    void ReturnSSClassAnimation(std::int32_t type, Skeletal::SkeletonAnimation& skeleton);

    // Figures waiting in the pools (for tests).
    std::size_t IdleCount() const;

private:
    // A figure of the skeleton, shown, with the skin (the skeleton's own when empty); none when it cannot be made.
    Skeletal::SkeletonAnimation* take(const std::string& skeleton, const std::string& skin);
    void giveBack(Skeletal::SkeletonAnimation& figure);
    void logOnce(const std::string& what);

    Engine::Transform& m_holder;
    std::map<std::string, std::vector<Engine::WeakRef<Skeletal::SkeletonAnimation>>> m_pools;
    std::set<std::string> m_logged;
};

} // namespace View
