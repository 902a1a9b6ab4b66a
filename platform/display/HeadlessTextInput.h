#pragma once

#include "platform/display/TextInput.h"

namespace Engine {

// Text input without a keyboard: it only remembers whether it is started and where, for tests; the text
// comes from scripted input.
class HeadlessTextInput final : public TextInput {
public:
    void Start(const Platform::CanvasRect& area) override
    {
        m_area = area;
        m_started = true;
    }
    void Stop() override { m_started = false; }
    bool IsStarted() const override { return m_started; }
    // Of the last start.
    const Platform::CanvasRect& Area() const { return m_area; }

private:
    Platform::CanvasRect m_area;
    bool m_started = false;
};

} // namespace Engine
