#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/math/Vector2.h"

namespace Platform {
class Image;
}

namespace UI {

// Pictures that drawers paint once and draw again frame after frame, each under a key the drawer makes from
// what the picture shows, so the same key always stands for the same pixels. A picture drawn in one frame only
// (of something that changes every frame) is let go soon, others once they have not been drawn for a while.
class PictureStore {
public:
    struct Picture {
        std::shared_ptr<const Platform::Image> image;
        // Where the image's top left corner lies, in the drawer's own units.
        Engine::Vector2 origin;
    };

    // The picture kept under `key`, or null.
    const Picture* Find(std::uint64_t key);
    // The picture as kept.
    const Picture& Keep(std::uint64_t key, Picture picture);
    // Ends a frame: lets go of pictures not drawn lately.
    void EndFrame();

    std::size_t Kept() const { return m_entries.size(); }

private:
    struct Entry {
        Picture picture;
        long firstFrame = 0;
        long lastFrame = 0;
    };

    long m_frame = 0;
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

} // namespace UI
