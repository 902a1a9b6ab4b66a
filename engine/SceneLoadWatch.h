#pragma once

#include <string>

namespace Engine {

// Keeps the longest frame of each scene load, from the first frame a load waits in to a few frames after the new
// scene shows (its first draws decode its pictures), and logs it once the watch ends: "Scene TownScene loaded;
// its longest frame took 87 ms". A load should never freeze the picture for long, in a window or not.
class SceneLoadWatch {
public:
    static constexpr int FramesAfterLoad = 10;

    // Each frame, its wall-clock time; `loading` while a load waits at the frame's start, `scene` the scene
    // active at its end.
    void Frame(double seconds, bool loading, const std::string& scene);

private:
    double m_longest = 0;
    bool m_watching = false;
    bool m_wasLoading = false;
    int m_framesLeft = 0;
};

} // namespace Engine
