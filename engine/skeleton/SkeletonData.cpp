/*
 * Turns a skeleton's JSON text into a constant description that callers share, and keeps one per
 * name. Load looks in its cache, reads the resource and hands the text to Parse. Parse settles the
 * figure first, because that decides how the skins are read, then the size, the skeleton's gear,
 * the skins and the animations. The gear has to come before the skins, since a coloured skin
 * starts from a copy of it. A fault in the JSON surfaces as one std::runtime_error naming the
 * skeleton, and a skeleton that failed never enters the cache.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Resources.h"
#include "platform/json/Json.h"

namespace Skeletal {
namespace {

// Parse rejects a motion that is not listed here, so a pose added for a new motion stays out of
// reach until its name is added too.
const std::vector<std::string> Motions{"idle", "walk", "attack", "hit", "die", "cheer"};

UI::Colour colourAt(const Platform::Json& skin, const char* part)
{
    return UI::Colour::FromHex(skin.At(part).AsString());
}

UI::Colour colourOr(const Platform::Json& skin, const char* part, const UI::Colour& fallback)
{
    // Only an absent key gives the fallback; a key that is present is always read as a hex colour.
    const Platform::Json* colour = skin.Find(part);
    return colour != nullptr ? UI::Colour::FromHex(colour->AsString()) : fallback;
}

// Lays the pieces over what `gear` already holds, so slots that are not listed keep their piece.
// Null means the JSON has no gear key and changes nothing; an unknown slot or piece throws from
// Set.
void wear(SkeletonGear& gear, const Platform::Json* pieces)
{
    if (pieces == nullptr) {
        return;
    }
    for (const auto& [slot, piece] : pieces->AsObject()) {
        gear.Set(slot, piece.AsString());
    }
}

SkeletonSkin skinOf(const Platform::Json& skin, const SkeletonGear& gear)
{
    const UI::Colour accent = colourAt(skin, "accent");
    // Unless told, the trim is the accent a shade darker and the hair a plain brown.
    const UI::Colour darker{accent.r * 0.7f, accent.g * 0.7f, accent.b * 0.7f, 1};
    // The values go by position in SkeletonSkin's field order, and most share one type, so
    // reordering the fields would swap colours without a compile error. An accent of (1, 0.5, 0)
    // with no trim given yields a trim of (0.7, 0.35, 0).
    SkeletonSkin result{colourAt(skin, "body"), colourAt(skin, "head"), accent, colourOr(skin, "trim", darker),
        colourOr(skin, "hair", UI::Colour::FromHex("5D4037")), colourOr(skin, "glow", {1, 1, 1, 0}), gear, {}};
    // The skin's own gear goes on last: a skeleton with a sword and a helmet and a skin naming
    // only a hood for the head give a sword and a hood.
    wear(result.gear, skin.Find("gear"));
    return result;
}

SkeletonSkin pictureSkinOf(const Platform::Json& skin)
{
    SkeletonSkin result{UI::Colour::White(), UI::Colour::White(), UI::Colour::White(), UI::Colour::White(),
        UI::Colour::White(), {1, 1, 1, 0}, {}, skin.At("picture").AsString()};
    if (result.picture.empty()) {
        throw std::runtime_error("a skin's picture is empty");
    }
    return result;
}

} // namespace

float SkeletonAnimationData::StrikePhase() const
{
    for (const SkeletonEvent& event : events) {
        if (event.name == "hit") {
            return event.time / duration;
        }
    }
    return 0.5f;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name)
{
    // Lives until the program ends and has no lock, so calls have to stay on one thread.
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    if (const auto it = loaded.find(name); it != loaded.end()) {
        return it->second;
    }
    const std::string path = "Skeletons/" + name + ".json";
    const auto bytes = Engine::Resources::LoadBytes(path);
    if (!bytes) {
        throw std::runtime_error("No skeleton " + name + " (" + path + ")");
    }
    auto data = Parse(name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Reached only when Parse succeeded; after a failure the next Load reads the file again.
    loaded.emplace(name, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, std::string_view text)
{
    auto data = std::make_shared<SkeletonData>();
    data->m_name = name;
    try {
        const Platform::Json json = Platform::Json::Parse(text);
        const std::string figure = json.StringOr("figure", "humanoid");
        if (figure == "humanoid") {
            data->m_figure = Figure::Humanoid;
        } else if (figure == "blob") {
            data->m_figure = Figure::Blob;
        } else if (figure == "outfitted") {
            data->m_figure = Figure::Outfitted;
        } else if (figure == "picture") {
            data->m_figure = Figure::Picture;
            data->m_atlas = json.At("atlas").AsString();
            if (data->m_atlas.empty()) {
                throw std::runtime_error("a picture figure needs an atlas");
            }
        } else {
            throw std::runtime_error("unknown figure " + figure);
        }
        data->m_width = json.At("size").At(0).AsInt();
        data->m_height = json.At("size").At(1).AsInt();
        if (data->m_width <= 0 || data->m_height <= 0) {
            throw std::runtime_error("size must be positive");
        }
        SkeletonGear gear;
        wear(gear, json.Find("gear"));
        for (const auto& [skinName, skin] : json.At("skins").AsObject()) {
            data->m_skins.emplace(
                skinName, data->m_figure == Figure::Picture ? pictureSkinOf(skin) : skinOf(skin, gear));
        }
        // DefaultSkin reads the first entry without a check, so a skeleton must have at least one
        // skin.
        if (data->m_skins.empty()) {
            throw std::runtime_error("no skins");
        }
        for (const auto& [animationName, animation] : json.At("animations").AsObject()) {
            SkeletonAnimationData entry;
            entry.duration = animation.At("duration").AsFloat();
            entry.motion = animation.StringOr("motion", "idle");
            // Written as a negation so that NaN, for which every comparison is false, is refused
            // as well as 0 and below.
            if (!(entry.duration > 0)) {
                throw std::runtime_error("animation " + animationName + " needs a duration above 0");
            }
            if (std::find(Motions.begin(), Motions.end(), entry.motion) == Motions.end()) {
                throw std::runtime_error("animation " + animationName + " has the unknown motion " + entry.motion);
            }
            const Platform::Json* events = animation.Find("events");
            for (const Platform::Json& event : events != nullptr ? events->AsArray() : Platform::Json::Array{}) {
                const float time = event.At("time").AsFloat();
                // Both ends are allowed: an event may lie at 0 or exactly at the duration.
                if (time < 0 || time > entry.duration) {
                    throw std::runtime_error("an event of " + animationName + " lies outside the animation");
                }
                entry.events.push_back({event.At("name").AsString(), time});
            }
            // Events may be authored in any order; those with equal times keep the order they were
            // written in.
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
