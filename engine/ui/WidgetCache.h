#pragma once

#include <cstdint>

#include "engine/GameObject.h"

namespace UI {

// A value worked out from the hierarchy, good until the hierarchy changes (GameObject::HierarchyRevision).
template <typename T> class HierarchyCache {
public:
    template <typename Make> T Get(Make&& make)
    {
        const std::uint64_t now = Engine::GameObject::HierarchyRevision();
        if (m_stamp != now) {
            m_value = make();
            m_stamp = now;
        }
        return m_value;
    }

private:
    T m_value{};
    std::uint64_t m_stamp = 0;
};

// An alpha multiplied down the hierarchy, good until the hierarchy or any alpha changes.
class AlphaCache {
public:
    // Call on every change of a widget's or panel's alpha.
    static void AlphaChanged() { ++s_alphaRevision; }

    template <typename Make> float Get(Make&& make)
    {
        const std::uint64_t hierarchy = Engine::GameObject::HierarchyRevision();
        if (m_hierarchyStamp != hierarchy || m_alphaStamp != s_alphaRevision) {
            m_value = make();
            m_hierarchyStamp = hierarchy;
            m_alphaStamp = s_alphaRevision;
        }
        return m_value;
    }

private:
    static inline std::uint64_t s_alphaRevision = 1;

    float m_value = 1;
    std::uint64_t m_hierarchyStamp = 0;
    std::uint64_t m_alphaStamp = 0;
};

} // namespace UI
