/*
 * Answers where a sprite lies on an atlas's pages, reading each index at most once. Find goes
 * through load, which takes the index from m_atlases or reads and parses it, and stores the
 * outcome either way. An empty entry marks an atlas that could not be read, so it is not tried
 * again. Warnings go through reportOnce, so asking repeatedly for something missing does not fill
 * the log.
 */
#include "engine/ui/AtlasLibrary.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace UI {

AtlasLibrary& AtlasLibrary::Instance()
{
    static AtlasLibrary library;
    return library;
}

std::string AtlasLibrary::PagePath(const std::string& atlas, int page) const
{
    // Looks only at what Find has already loaded and loads nothing itself, which is why a frame
    // from Find has to come first.
    return "Atlas/" + m_atlases.find(atlas)->second->pages.at(static_cast<std::size_t>(page));
}

void AtlasLibrary::StopOnDamagedArt(const Engine::PackageDamaged& damage)
{
    Platform::Log::Error(std::string("The game data could not be loaded: ") + damage.what());
    Engine::Application::Fail();
}

std::optional<SpriteFrame> AtlasLibrary::Find(const std::string& atlas, const std::string& sprite)
{
    const Index* index = load(atlas);
    // The reason was already logged when the load failed, so nothing is reported here.
    if (index == nullptr) {
        return std::nullopt;
    }
    const auto it = index->frames.find(sprite);
    if (it == index->frames.end()) {
        reportOnce("Missing sprite " + sprite + " in atlas " + atlas);
        return std::nullopt;
    }
    return it->second;
}

AtlasLibrary::Index AtlasLibrary::ParseIndex(std::string_view json)
{
    const Platform::Json parsed = Platform::Json::Parse(json);
    Index index;
    for (const Platform::Json& page : parsed.At("pages").AsArray()) {
        const std::string& file = page.AsString();
        // A page lies in the atlas folder itself.
        if (file.empty() || file.front() == '.' || file.find_first_of("/\\") != std::string::npos) {
            // PagePath appends the name to "Atlas/", so it must be a bare file name: "page0.png"
            // passes, while "../page0.png" and "sub/page0.png" throw.
            throw std::runtime_error("the page " + file + " is no file of the atlas folder");
        }
        index.pages.push_back(file);
    }
    for (const auto& [name, frame] : parsed.At("sprites").AsObject()) {
        const SpriteFrame read{frame.At("page").AsInt(), frame.At("x").AsInt(), frame.At("y").AsInt(),
            frame.At("w").AsInt(), frame.At("h").AsInt()};
        // Pages count from 0 and must be read before the sprites for this check: with two pages, 0
        // and 1 pass and 2 throws.
        if (read.page < 0 || static_cast<std::size_t>(read.page) >= index.pages.size()) {
            throw std::runtime_error("the sprite " + name + " is on a page the atlas lacks");
        }
        // The painter takes x + w and y + h as the frame's far edges.
        const auto edge = [](int at, int size) { return std::int64_t{at} + size; };
        // The far edges are summed in 64 bits because an int sum could overflow before it was
        // compared. An empty frame, with width or height 0, is accepted.
        if (read.x < 0 || read.y < 0 || read.width < 0 || read.height < 0
            || edge(read.x, read.width) > std::numeric_limits<int>::max()
            || edge(read.y, read.height) > std::numeric_limits<int>::max()) {
            throw std::runtime_error("the frame of sprite " + name + " lies outside any picture");
        }
        index.frames.emplace(name, read);
    }
    return index;
}

const AtlasLibrary::Index* AtlasLibrary::load(const std::string& atlas)
{
    if (const auto it = m_atlases.find(atlas); it != m_atlases.end()) {
        return it->second ? &*it->second : nullptr;
    }
    std::optional<Index> index;
    try {
        const auto bytes = Engine::Resources::LoadBytes("Atlas/" + atlas + ".json");
        if (!bytes) {
            throw std::runtime_error("no file Atlas/" + atlas + ".json");
        }
        index = ParseIndex(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const Engine::PackageDamaged& e) {
        // Damage to the package ends the run, whereas the failures below only log a warning and
        // leave the atlas without sprites.
        StopOnDamagedArt(e);
        index.reset();
    } catch (const std::exception& e) {
        reportOnce("Atlas " + atlas + " cannot be read: " + e.what());
        index.reset();
    }
    // Map entries do not move when others are added, so the pointer handed out stays valid through
    // later loads.
    const auto& stored = m_atlases.emplace(atlas, std::move(index)).first->second;
    return stored ? &*stored : nullptr;
}

void AtlasLibrary::reportOnce(const std::string& line)
{
    // Keyed by the whole text, so two sprites missing from one atlas are each logged once.
    if (m_reported.insert(line).second) {
        Platform::Log::Warning(line);
    }
}

} // namespace UI
