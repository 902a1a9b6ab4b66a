#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Platform {
class Image;
}

namespace UI {

// Pictures that drawers paint once and draw again frame after frame, each under a key the drawer makes from
// what the picture shows, so the same key always stands for the same pixels. A picture drawn in one frame only
// (of something that changes every frame) is let go soon, others once they have not been drawn for a while.
class PictureStore {
public:
    // The picture kept under `key`, or null.
    const std::shared_ptr<const Platform::Image>* Find(std::uint64_t key);
    void Keep(std::uint64_t key, std::shared_ptr<const Platform::Image> picture);
    // Ends a frame: lets go of pictures not drawn lately.
    void EndFrame();

    std::size_t Kept() const { return m_entries.size(); }

private:
    struct Entry {
        std::shared_ptr<const Platform::Image> picture;
        long firstFrame = 0;
        long lastFrame = 0;
    };

    long m_frame = 0;
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

} // namespace UI
