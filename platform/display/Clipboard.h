#pragma once

#include <string>

namespace Engine {

// The system's clipboard, as text.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace Engine
