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
    const nlohmann::json& values = Platform::Settings::Instance().Values();
    const auto fonts = values.find("fonts");
    if (fonts == values.end() || !fonts->contains("faces") || !(*fonts)["faces"].contains(name)) {
        throw std::runtime_error("No font named " + name + " in the setting fonts.faces");
    }
    std::vector<Font::Face> faces;
    for (const nlohmann::json& entry : (*fonts)["faces"][name]) {
        std::filesystem::path file = entry.at("file").get<std::string>();
        if (file.is_relative()) {
            file = Platform::AppPaths::PackageDir() / file;
        }
        faces.push_back({file.string(), entry.value("face", 0)});
    }
    return faces;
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
