#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonGear.h"
#include "engine/ui/Colour.h"

namespace Skeletal {

// The colours a skin dresses the figure in. An outfitted figure also wears the skin's gear (the skeleton's,
// with the slots the skin replaces), trims it and, where the glow is not transparent, glows. A picture figure
// shows the skin's picture from the skeleton's atlas instead.
struct SkeletonSkin {
    UI::Colour body;
    UI::Colour head;
    UI::Colour accent;
    UI::Colour trim;
    UI::Colour hair;
    UI::Colour glow{1, 1, 1, 0};
    SkeletonGear gear;
    std::string picture;
};

struct SkeletonEvent {
    std::string name;
    float time = 0;
};

// An animation: its authored length, the kind of movement the figure shows, and events at authored times.
struct SkeletonAnimationData {
    float duration = 1;
    std::string motion; // "idle", "walk", "attack", "hit", "die" or "cheer"
    std::vector<SkeletonEvent> events; // by time

    // Where the blow lands, as a share of the length: at the "hit" event, else halfway.
    float StrikePhase() const;
};

// A skeleton as authored in "Skeletons/<name>.json" of the package:
//   {"figure": "humanoid" | "blob" | "outfitted" | "picture", "size": [w, h],
//    "atlas": "<atlas>" (picture figures, whose skins name "picture": "<sprite>" in place of the colours),
//    "gear": {"weapon": "sword", "head": "helmet", ...} (outfitted figures; SkeletonGear.h names the pieces),
//    "skins": {"<skin>": {"body": "#RRGGBB", "head": "#RRGGBB", "accent": "#RRGGBB",
//                         optional "trim", "hair", "glow": "#RRGGBB[AA]", "gear": {slots replaced}}, ...},
//    "animations": {"<name>": {"duration": seconds, "motion": "walk", "events": [{"name": "hit", "time": 0.3}]}}}
class SkeletonData {
public:
    enum class Figure { Humanoid, Blob, Outfitted, Picture };

    // Read through the engine's resources on first use and kept; throws std::runtime_error naming the file
    // when it is missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);
    // Throws std::runtime_error naming `name` and the fault.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& name, std::string_view json);

    const std::string& Name() const { return m_name; }
    Figure GetFigure() const { return m_figure; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Where a picture figure's pictures lie; empty for the other figures.
    const std::string& Atlas() const { return m_atlas; }
    // Null when absent.
    const SkeletonSkin* FindSkin(const std::string& skin) const;
    const SkeletonAnimationData* FindAnimation(const std::string& animation) const;
    // The first skin by name: what a fresh skeleton wears.
    const std::string& DefaultSkin() const { return m_skins.begin()->first; }

private:
    std::string m_name;
    Figure m_figure = Figure::Humanoid;
    int m_width = 0;
    int m_height = 0;
    std::string m_atlas;
    std::map<std::string, SkeletonSkin, std::less<>> m_skins;
    std::map<std::string, SkeletonAnimationData, std::less<>> m_animations;
};

} // namespace Skeletal
