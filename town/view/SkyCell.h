#pragma once

#include "town/view/DecorationCell.h"

namespace View {

// A sky-plane cell: the item hangs from the slot's top and sways gently up and down while it is there, the sell
// button under it.
class SkyCell final : public DecorationCell {
public:
    // Units per frame the item moves towards its next sway target.
    static constexpr float SwayStep = 0.05f;
    static constexpr float SwayDepth = 10;

    bool m_bNeedSwaying = false;
    bool m_bIsSwaying = false;
    float curOffset = 0;
    float toOffset = 0;

protected:
    void drawItem(const DecorationCellData& item) override;
    void LateUpdate() override;

private:
    float m_waitLeft = 0;
};

} // namespace View
