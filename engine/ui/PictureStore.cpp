#include "engine/ui/PictureStore.h"

#include "platform/graphics/Image.h"

namespace UI {
namespace {

// Frames a picture stays without being drawn: one drawn in several frames, and one drawn in a single frame.
constexpr long KeepFrames = 120;
constexpr long KeepOneOffFrames = 1;

} // namespace

const std::shared_ptr<const Platform::Image>* PictureStore::Find(std::uint64_t key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        return nullptr;
    }
    it->second.lastFrame = m_frame;
    return &it->second.picture;
}

void PictureStore::Keep(std::uint64_t key, std::shared_ptr<const Platform::Image> picture)
{
    m_entries[key] = {std::move(picture), m_frame, m_frame};
}

void PictureStore::EndFrame()
{
    std::erase_if(m_entries, [this](const auto& item) {
        const Entry& entry = item.second;
        return entry.lastFrame < m_frame - (entry.firstFrame == entry.lastFrame ? KeepOneOffFrames : KeepFrames);
    });
    ++m_frame;
}

} // namespace UI
