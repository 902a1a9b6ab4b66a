/*
 * Hands out skeleton figures for heroes and takes them back for reuse. The Get methods turn a hero
 * into a skeleton name and perhaps a skin, then go through take, which prefers an idle figure and
 * builds one otherwise. The Return methods all end in giveBack, which resets the figure and files
 * it under its object's name. Idle figures are held weakly, since their scene objects can be
 * destroyed while they wait.
 */
#include "dungeon/view/HeroAnimations.h"

#include <exception>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroSkeletonNames.h"
#include "heroes/HeroStatHolder.h"
#include "platform/log/Log.h"
#include "town/view/TownArt.h"

namespace View {

HeroAnimations::HeroAnimations(Engine::Transform& holder)
    : m_holder(holder)
{
}

std::string HeroAnimations::SkeletonName(const std::string& prefabPath)
{
    constexpr std::string_view Folder = "Prefab/";
    // Turns "Prefab/Heros/Novice" into "Heros/Novice"; a path without the folder comes back
    // unchanged.
    return prefabPath.starts_with(Folder) ? prefabPath.substr(Folder.size()) : prefabPath;
}

void HeroAnimations::logOnce(const std::string& what)
{
    // The insert succeeds only for a new text, so a figure requested again and again does not
    // flood the log.
    if (m_logged.insert(what).second) {
        Platform::Log::Error(what);
    }
}

Skeletal::SkeletonAnimation* HeroAnimations::take(const std::string& skeleton, const std::string& skin)
{
    if (skeleton.empty()) {
        return nullptr;
    }
    Skeletal::SkeletonAnimation* figure = nullptr;
    auto& pool = m_pools[skeleton];
    // Entries whose object has been destroyed give null and are thrown away until a live figure
    // turns up or the pool is empty.
    while (figure == nullptr && !pool.empty()) {
        figure = pool.back().Get();
        pool.pop_back();
    }
    if (figure == nullptr) {
        // The object is named after its skeleton, and giveBack uses that name as the pool key.
        // Renaming a figure's object would file it in the wrong pool.
        Engine::GameObject& object = m_holder.Owner().GetScene().CreateObject(skeleton);
        object.GetTransform().SetParent(&m_holder);
        auto& made = object.AddComponent<Skeletal::SkeletonAnimation>();
        made.SetDepth(TownArt::WalkerDepth);
        try {
            made.SetSkeleton(skeleton);
        } catch (const std::exception& e) {
            logOnce("No hero figure " + skeleton + ": " + e.what());
            // Without a skeleton the object is useless, so it is destroyed and not pooled.
            object.Destroy();
            return nullptr;
        }
        figure = &made;
    }
    if (!skin.empty()) {
        try {
            figure->SetSkin(skin);
        } catch (const std::exception& e) {
            logOnce("No skin " + skin + " of the hero figure " + skeleton + ": " + e.what());
            // Only the skin failed. The figure itself still works and goes back to the pool for
            // other heroes.
            giveBack(*figure);
            return nullptr;
        }
    }
    figure->SetAlpha(1);
    figure->SetTimeScale(1);
    figure->Owner().SetActive(true);
    return figure;
}

// The caller must drop its pointer after this call, because the same figure may be handed to
// another hero next.
void HeroAnimations::giveBack(Skeletal::SkeletonAnimation& figure)
{
    Engine::GameObject& object = figure.Owner();
    object.SetActive(false);
    object.GetTransform().SetParent(&m_holder);
    object.GetTransform().SetLocalPosition({});
    object.GetTransform().SetLocalScale({1, 1, 1});
    // Otherwise the previous hero's animation callbacks would fire while the figure serves the
    // next one.
    figure.RemoveAllListeners();
    figure.SetAlpha(1);
    figure.SetTimeScale(1);
    m_pools[object.Name()].push_back(Engine::WeakRef<Skeletal::SkeletonAnimation>(&figure));
}

Skeletal::SkeletonAnimation* HeroAnimations::GetNoviceAnimation()
{
    return take(SkeletonName(Model::HeroSkeletonNames::NovicePrefab), "");
}

Skeletal::SkeletonAnimation* HeroAnimations::GetHeroAnimation(const Model::HeroStatHolder& holder)
{
    // SS classes are looked up by class number alone; the rest need a data row for both skeleton
    // and skin.
    if (holder.IsSSClassHero()) {
        return GetSSClassHeroAnimation(holder.Class());
    }
    try {
        const Model::ValorkeepDataRow& row = Model::HeroModel::Instance().getDataRow(holder);
        return take(SkeletonName(Model::HeroSkeletonNames::HeroPrefab(row)), Model::HeroSkeletonNames::HeroSkin(row));
    } catch (const std::exception& e) {
        logOnce(std::string("No store row for a hero figure: ") + e.what());
        return nullptr;
    }
}

Skeletal::SkeletonAnimation* HeroAnimations::GetUniqueHeroAnimation(std::int32_t type)
{
    return take(SkeletonName(Model::HeroSkeletonNames::UniqueHeroPrefab(type)), "");
}

Skeletal::SkeletonAnimation* HeroAnimations::GetSSClassHeroAnimation(std::int32_t type)
{
    return take(SkeletonName(Model::HeroSkeletonNames::SSClassHeroPrefab(type)), "");
}

void HeroAnimations::ReturnNoviceAnimation(Skeletal::SkeletonAnimation& skeleton)
{
    giveBack(skeleton);
}

// The class number is not needed, since the pool is found from the figure's own name.
void HeroAnimations::ReturnHeroAnimation(std::int32_t, Skeletal::SkeletonAnimation& skeleton)
{
    giveBack(skeleton);
}

void HeroAnimations::ReturnSSClassAnimation(std::int32_t, Skeletal::SkeletonAnimation& skeleton)
{
    giveBack(skeleton);
}

// Counts live figures only; entries whose object is gone stay in the pools until take discards
// them.
std::size_t HeroAnimations::IdleCount() const
{
    std::size_t idle = 0;
    for (const auto& [name, pool] : m_pools) {
        for (const auto& figure : pool) {
            idle += figure ? 1 : 0;
        }
    }
    return idle;
}

} // namespace View
