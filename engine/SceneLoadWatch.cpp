#include "engine/SceneLoadWatch.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace Engine {

void SceneLoadWatch::Frame(double seconds, bool loading, const std::string& scene)
{
    if (loading) {
        m_watching = true;
    }
    if (!m_watching) {
        return;
    }
    m_longest = std::max(m_longest, seconds);
    if (loading) {
        m_wasLoading = true;
        return;
    }
    // A load that follows within the frames after one counts with it: the picture froze for the player all the
    // same.
    if (m_wasLoading) {
        m_wasLoading = false;
        m_framesLeft = FramesAfterLoad;
    }
    if (--m_framesLeft > 0) {
        return;
    }
    Platform::Log::Info(
        "Scene " + scene + " loaded; its longest frame took " + std::to_string(std::lround(m_longest * 1000)) + " ms");
    *this = {};
}

} // namespace Engine
