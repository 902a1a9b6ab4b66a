#pragma once

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Sprite;
}

namespace View {

// The two ends of the town strip and the ground along it: the road under the entrance space and the road past
// the last store, both in their slot's level, the grass edges above and below the road across the whole town,
// and the decorations that close the village at its right end. It follows the land count and the end roads'
// levels.
class VillageEntranceView : public Engine::Component {
public:
    // The entrance road is drawn a little wider than its space, so it meets the first road cell without a seam.
    static constexpr float RoadStretch = 1.0335f;

    UI::Sprite* Road = nullptr;
    UI::Sprite* Top = nullptr;
    UI::Sprite* Bottom = nullptr;
    UI::Sprite* RoadLast = nullptr;
    Engine::GameObject* LastTopDeco = nullptr;
    Engine::GameObject* LastBottomDeco = nullptr;

    int StoreCount = 0;
    int firstRoadLevel = -1;
    int lastRoadLevel = -1;

    static VillageEntranceView* Instance();

    // Lays the strip out again for a new land count and redraws an end road whose level changed.
    void CheckRoadChanged();
    // After the village front widened.
    void UpdateAll();

protected:
    // Binds the ends' pictures.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void layOut();
};

} // namespace View
