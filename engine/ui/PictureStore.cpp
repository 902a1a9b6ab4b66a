#include "engine/ui/PictureStore.h"

#include "platform/graphics/Image.h"

namespace UI {
namespace {

// Frames a picture stays without being drawn: one drawn in several frames, and one drawn in a single frame.
constexpr long KeepFrames = 120;
constexpr long KeepOneOffFrames = 1;

} // namespace

const PictureStore::Picture* PictureStore::Find(std::uint64_t key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        return nullptr;
    }
    it->second.lastFrame = m_frame;
    return &it->second.picture;
}

const PictureStore::Picture& PictureStore::Keep(std::uint64_t key, Picture picture)
{
    Entry& entry = m_entries[key];
    entry = {std::move(picture), m_frame, m_frame};
    return entry.picture;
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
