#pragma once

#include <string>

#include "engine/WeakRef.h"

namespace Engine {
class GameObject;
}
namespace Skeletal {
class SkeletonAnimation;
}

namespace View {

// A figure standing in a popup: a packaged skeleton in one skin, its feet on the popup's guide, looping
// "waiting". The figure is a child of the guide and goes with the popup; this only points at it, so a popup
// can dress it again whenever what it shows changes.
class PopupFigure {
public:
    // The layer of skeletal animations, and the one drawn above it for figures over the shop and the
    // rescued citizen (names of the setting "ui.sortingLayers").
    static constexpr const char* SkeletonLayer = "Skeleton";
    static constexpr const char* CharacterLayer = "Character";

    struct Look {
        std::string skeleton; // the packaged skeleton's name ("Heros/Warrior")
        std::string skin; // empty: the skeleton's own
    };
    struct Placement {
        float scale = 1;
        const char* layer = SkeletonLayer;
        int order = 0;
    };

    // Stands the look under `guide`. A figure already standing in the same look is kept, so its animation
    // runs on; another skin of the same skeleton is put on it, back in its set-up pose; another skeleton
    // replaces it. False, logged, with no figure left, when the skeleton or the skin cannot be had.
    bool Stand(Engine::GameObject& guide, const Look& look, const Placement& placement);
    // Takes the figure away.
    void Remove();

    // Null when there is none.
    Skeletal::SkeletonAnimation* Figure() const { return m_figure.Get(); }
    // Without a figure there is nothing to show.
    void SetShown(bool shown) const;
    bool IsShown() const;

private:
    Engine::WeakRef<Skeletal::SkeletonAnimation> m_figure;
};

} // namespace View
