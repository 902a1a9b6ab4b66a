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

std::string AtlasLibrary::ImagePath(const std::string& atlas)
{
    return "Atlas/" + atlas + ".png";
}

void AtlasLibrary::StopOnDamagedArt(const Engine::PackageDamaged& damage)
{
    Platform::Log::Error(std::string("The game data could not be loaded: ") + damage.what());
    Engine::Application::Fail();
}

std::optional<SpriteFrame> AtlasLibrary::Find(const std::string& atlas, const std::string& sprite)
{
    const Frames* frames = load(atlas);
    if (frames == nullptr) {
        return std::nullopt;
    }
    const auto it = frames->find(sprite);
    if (it == frames->end()) {
        reportOnce("Missing sprite " + sprite + " in atlas " + atlas);
        return std::nullopt;
    }
    return it->second;
}

AtlasLibrary::Frames AtlasLibrary::ParseFrames(std::string_view json)
{
    const Platform::Json parsed = Platform::Json::Parse(json);
    Frames frames;
    for (const auto& [name, frame] : parsed.At("sprites").AsObject()) {
        const SpriteFrame read{
            frame.At("x").AsInt(), frame.At("y").AsInt(), frame.At("w").AsInt(), frame.At("h").AsInt()};
        // The painter takes x + w and y + h as the frame's far edges.
        const auto edge = [](int at, int size) { return std::int64_t{at} + size; };
        if (read.x < 0 || read.y < 0 || read.width < 0 || read.height < 0
            || edge(read.x, read.width) > std::numeric_limits<int>::max()
            || edge(read.y, read.height) > std::numeric_limits<int>::max()) {
            throw std::runtime_error("the frame of sprite " + name + " lies outside any picture");
        }
        frames.emplace(name, read);
    }
    return frames;
}

const AtlasLibrary::Frames* AtlasLibrary::load(const std::string& atlas)
{
    if (const auto it = m_atlases.find(atlas); it != m_atlases.end()) {
        return it->second ? &*it->second : nullptr;
    }
    std::optional<Frames> frames;
    try {
        const auto bytes = Engine::Resources::LoadBytes("Atlas/" + atlas + ".json");
        if (!bytes) {
            throw std::runtime_error("no file Atlas/" + atlas + ".json");
        }
        frames = ParseFrames(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const Engine::PackageDamaged& e) {
        StopOnDamagedArt(e);
        frames.reset();
    } catch (const std::exception& e) {
        reportOnce("Atlas " + atlas + " cannot be read: " + e.what());
        frames.reset();
    }
    const auto& stored = m_atlases.emplace(atlas, std::move(frames)).first->second;
    return stored ? &*stored : nullptr;
}

void AtlasLibrary::reportOnce(const std::string& line)
{
    if (m_reported.insert(line).second) {
        Platform::Log::Warning(line);
    }
}

} // namespace UI
