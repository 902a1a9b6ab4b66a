/*
 * Toggle sets the state and shows the matching object without a callback, while Touch flips
 * through Toggle and then reports.
 */
#include "town/panel/ToggleButton.h"

#include "engine/GameObject.h"

namespace View {

void ToggleButton::Toggle(bool on)
{
    m_enabled = on;
    if (On != nullptr) {
        On->SetActive(on);
    }
    if (Off != nullptr) {
        Off->SetActive(!on);
    }
}

void ToggleButton::Touch()
{
    Toggle(!m_enabled);
    if (m_callback) {
        m_callback(m_enabled);
    }
}

} // namespace View
