#pragma once

#include "engine/Component.h"
#include "platform/math/Vector2.h"

namespace UI {

// Keeps its object at a side or corner of the screen (the design canvas), moved by a pixel offset, whatever
// its parent does. Applied every frame.
class Anchor : public Engine::Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side GetSide() const { return m_side; }
    void SetSide(Side side) { m_side = side; }
    Engine::Vector2 PixelOffset() const { return m_offset; }
    void SetPixelOffset(Engine::Vector2 offset) { m_offset = offset; }

    // Places the object now.
    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    Side m_side = Side::Center;
    Engine::Vector2 m_offset;
};

} // namespace UI
