#include "platform/fonts/FontLibrary.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/log/Log.h"

namespace UI {
namespace {

std::vector<Font::Face> facesOf(const std::string& name)
{
    const Platform::Json* fonts = Platform::Settings::Instance().Values().Find("fonts");
    const Platform::Json* faces = fonts != nullptr ? fonts->Find("faces") : nullptr;
    const Platform::Json* entries = faces != nullptr ? faces->Find(name) : nullptr;
    if (entries == nullptr) {
        throw std::runtime_error("No font named " + name + " in the setting fonts.faces");
    }
    std::vector<Font::Face> found;
    for (const Platform::Json& entry : entries->AsArray()) {
        std::filesystem::path file = entry.At("file").AsString();
        if (file.is_relative()) {
            file = Platform::AppPaths::PackageDir() / file;
        }
        found.push_back({file.string(), entry.IntOr("face", 0)});
    }
    return found;
}

} // namespace

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("Could not start the font renderer: ") + TTF_GetError());
    }
}

std::string FontLibrary::DefaultFontName()
{
    return Platform::Settings::Instance().GetString("fonts.default");
}

const Font& FontLibrary::Get(const std::string& name, int pixelSize)
{
    const auto key = std::make_pair(name, pixelSize);
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) {
        return *it->second;
    }
    auto font = std::make_unique<Font>(name, facesOf(name), pixelSize);
    return *m_fonts.emplace(key, std::move(font)).first->second;
}

const Font* FontLibrary::Find(const std::string& name, int pixelSize)
{
    try {
        return &Get(name, pixelSize);
    } catch (const std::exception& e) {
        if (m_reportedFailures.insert(name).second) {
            Platform::Log::Error(e.what());
        }
        return nullptr;
    }
}

} // namespace UI
