/*
 * Turns a font name and pixel size into a Font, building it on the first request and caching it.
 * Fonts are kept by name and size, opened faces by file and index, so a new size of a known font
 * is a new Font over the same faces. A Get that throws caches no font, but the faces it tried stay
 * recorded, including those that did not open.
 */
#include "platform/fonts/FontLibrary.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/fonts/FontFace.h"
#include "platform/log/Log.h"

namespace UI {

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
{
    // Skips the start when the renderer is already running, since each TTF_Init would add to its
    // count of users.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("Could not start the font renderer: ") + TTF_GetError());
    }
}

std::vector<std::shared_ptr<FontFace>> FontLibrary::facesOf(const std::string& name)
{
    const Platform::Json* fonts = Platform::Settings::Instance().Values().Find("fonts");
    const Platform::Json* faces = fonts != nullptr ? fonts->Find("faces") : nullptr;
    const Platform::Json* entries = faces != nullptr ? faces->Find(name) : nullptr;
    if (entries == nullptr) {
        throw std::runtime_error("No font named " + name + " in the setting fonts.faces");
    }
    std::vector<std::shared_ptr<FontFace>> found;
    for (const Platform::Json& entry : entries->AsArray()) {
        std::filesystem::path file = entry.At("file").AsString();
        if (file.is_relative()) {
            file = Platform::AppPaths::PackageDir() / file;
        }
        // Keyed by the resolved path, so two font names that list the same file and index share
        // one face.
        const auto key = std::make_pair(file.string(), entry.IntOr("face", 0));
        auto it = m_faces.find(key);
        if (it == m_faces.end()) {
            std::shared_ptr<FontFace> opened;
            try {
                opened = std::make_shared<FontFace>(key.first, key.second);
            } catch (const std::runtime_error& e) {
                Platform::Log::Warning("Font " + name + ": " + e.what());
            }
            it = m_faces.emplace(key, std::move(opened)).first;
        }
        if (it->second) {
            found.push_back(it->second);
        }
    }
    // May be empty when no listed face opened; the Font constructor then throws.
    return found;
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
        // Keyed by name alone: a font that fails at size 12 and again at size 20 is logged once.
        if (m_reportedFailures.insert(name).second) {
            Platform::Log::Error(e.what());
        }
        return nullptr;
    }
}

} // namespace UI
