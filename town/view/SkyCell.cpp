/*
 * Hangs an item in the sky and lets it drift. The motion is a small state machine run by
 * LateUpdate: drawItem requests a sway, a short random wait follows, then the item moves a fixed
 * step per frame to a random height, and its arrival requests the next sway.
 */
#include "town/view/SkyCell.h"

#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "platform/random/Random.h"
#include "town/view/DecorationCellData.h"

namespace View {

void SkyCell::drawItem(const DecorationCellData& item)
{
    Image->GetTransform().SetLocalPosition({0, 0, 0});
    Image->SetSpriteName(item.DataRow()->SkinName);
    Image->MakePixelPerfect();
    DestoryButton->GetTransform().SetLocalPosition(
        {static_cast<float>(Image->Width()) / 2, -static_cast<float>(Image->Height()), 0});
    m_bNeedSwaying = true;
}

void SkyCell::LateUpdate()
{
    DecorationCell::LateUpdate();
    // A request also cancels a sway in progress, so a new item starts with its own wait.
    if (m_bNeedSwaying) {
        m_bNeedSwaying = false;
        m_bIsSwaying = false;
        m_waitLeft = Platform::Random::Instance().Range(0.1f, 0.2f);
        return;
    }
    if (!HasData() || Image == nullptr) {
        m_bIsSwaying = false;
        m_waitLeft = 0;
        return;
    }
    if (!m_bIsSwaying) {
        // Outside a sway, zero or less means idle, not a wait just ended; only a new request leads
        // out of it.
        if (m_waitLeft <= 0) {
            return;
        }
        m_waitLeft -= Engine::Time::DeltaTime();
        if (m_waitLeft > 0) {
            return;
        }
        toOffset = Platform::Random::Instance().Range(-SwayDepth, 0.0f);
        curOffset = Image->GetTransform().LocalPosition().y;
        m_bIsSwaying = true;
    }
    const float step = toOffset < curOffset ? -SwayStep : SwayStep;
    curOffset += step;
    // The test depends on the direction, as a step may pass the target rather than hit it.
    const bool reached = step < 0 ? curOffset <= toOffset : curOffset >= toOffset;
    Engine::Vector3 at = Image->GetTransform().LocalPosition();
    at.y = curOffset;
    Image->GetTransform().SetLocalPosition(at);
    if (reached) {
        m_bIsSwaying = false;
        m_bNeedSwaying = true;
    }
}

} // namespace View
