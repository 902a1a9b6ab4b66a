/*
 * Switches SDL's text input on and off for a field, and reads and writes the desktop clipboard.
 * The started state is SDL's own, not a copy kept here.
 */
#include "platform/display/SdlTextInput.h"

#include <SDL.h>
#include <cmath>

#include "platform/log/Log.h"

namespace Engine {

SdlTextInput::SdlTextInput(ToWindow toWindow)
    : m_toWindow(std::move(toWindow))
{
    SDL_StopTextInput();
}

void SdlTextInput::Start(const Platform::CanvasRect& area)
{
    // Mapped once per start, with the window as it is at this moment.
    const Platform::CanvasRect window = m_toWindow(area);
    SDL_Rect rect{static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y)),
        static_cast<int>(std::lround(window.width)), static_cast<int>(std::lround(window.height))};
    // After the start, so an input method that starts with it hears where the field is.
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

void SdlTextInput::Stop()
{
    SDL_StopTextInput();
}

bool SdlTextInput::IsStarted() const
{
    return SDL_IsTextInputActive() == SDL_TRUE;
}

std::string SdlClipboard::Text() const
{
    char* text = SDL_GetClipboardText();
    // Null gives an empty string, because std::string cannot be built from it.
    if (text == nullptr) {
        return {};
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(const std::string& text)
{
    // A failure is only logged, so copying cannot interrupt the caller.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Platform::Log::Warning(std::string("Could not set the clipboard: ") + SDL_GetError());
    }
}

} // namespace Engine
