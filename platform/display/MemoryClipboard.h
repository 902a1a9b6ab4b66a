#pragma once

#include <string>

#include "platform/display/Clipboard.h"

namespace Engine {

// A clipboard of the process's own.
class MemoryClipboard final : public Clipboard {
public:
    std::string Text() const override { return m_text; }
    void SetText(const std::string& text) override { m_text = text; }

private:
    std::string m_text;
};

} // namespace Engine
