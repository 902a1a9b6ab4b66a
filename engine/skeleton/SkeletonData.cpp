#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace Skeletal {
namespace {

const std::vector<std::string> Motions{"idle", "walk", "attack", "hit", "die", "cheer"};

UI::Colour colourAt(const nlohmann::json& skin, const char* part)
{
    return UI::Colour::FromHex(skin.at(part).get<std::string>());
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    if (const auto it = loaded.find(name); it != loaded.end()) {
        return it->second;
    }
    const std::string path = "Skeletons/" + name + ".json";
    const auto* bytes = Engine::Resources::LoadBytes(path);
    if (bytes == nullptr) {
        throw std::runtime_error("No skeleton " + name + " (" + path + ")");
    }
    auto data = Parse(name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    loaded.emplace(name, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, std::string_view text)
{
    auto data = std::make_shared<SkeletonData>();
    data->m_name = name;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const std::string figure = json.value("figure", std::string("humanoid"));
        if (figure != "humanoid" && figure != "blob") {
            throw std::runtime_error("unknown figure " + figure);
        }
        data->m_figure = figure == "blob" ? Figure::Blob : Figure::Humanoid;
        data->m_width = json.at("size").at(0).get<int>();
        data->m_height = json.at("size").at(1).get<int>();
        if (data->m_width <= 0 || data->m_height <= 0) {
            throw std::runtime_error("size must be positive");
        }
        for (const auto& [skinName, skin] : json.at("skins").items()) {
            data->m_skins.emplace(
                skinName, SkeletonSkin{colourAt(skin, "body"), colourAt(skin, "head"), colourAt(skin, "accent")});
        }
        if (data->m_skins.empty()) {
            throw std::runtime_error("no skins");
        }
        for (const auto& [animationName, animation] : json.at("animations").items()) {
            SkeletonAnimationData entry;
            entry.duration = animation.at("duration").get<float>();
            entry.motion = animation.value("motion", std::string("idle"));
            if (!(entry.duration > 0)) {
                throw std::runtime_error("animation " + animationName + " needs a duration above 0");
            }
            if (std::find(Motions.begin(), Motions.end(), entry.motion) == Motions.end()) {
                throw std::runtime_error("animation " + animationName + " has the unknown motion " + entry.motion);
            }
            for (const auto& event : animation.value("events", nlohmann::json::array())) {
                const float time = event.at("time").get<float>();
                if (time < 0 || time > entry.duration) {
                    throw std::runtime_error("an event of " + animationName + " lies outside the animation");
                }
                entry.events.push_back({event.at("name").get<std::string>(), time});
            }
            std::stable_sort(entry.events.begin(), entry.events.end(),
                [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
            data->m_animations.emplace(animationName, std::move(entry));
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("Skeleton " + name + " is malformed: " + e.what());
    }
    return data;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& skin) const
{
    const auto it = m_skins.find(skin);
    return it != m_skins.end() ? &it->second : nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& animation) const
{
    const auto it = m_animations.find(animation);
    return it != m_animations.end() ? &it->second : nullptr;
}

} // namespace Skeletal
