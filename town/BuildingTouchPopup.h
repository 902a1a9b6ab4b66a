#pragma once

#include <cstdint>

#include "engine/WeakRef.h"
#include "platform/math/Vector3.h"
#include "shell/popup/PopupBase.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}
namespace Model {
class Land;
}

namespace View {

class StoreImage;

// Opened by touching a store under construction: shows the store and the seconds left, and every touch on it
// hurries the builders by the balance constant ContructionTimeTouchBonus. The label follows the construction
// clock too. During the tutorial it stays open until the store stands.
class BuildingTouchPopup : public PopupBase {
public:
    // The store class to show; set by the opener before the popup is made.
    static inline int StoreType = 0;

    static constexpr float TouchVolume = 0.3f;
    static constexpr float CompleteVolume = 1.0f;
    static constexpr Engine::Vector3 FireworksAt{0, 0, 3600};
    // The store's pictures in the popup, over its frame.
    static constexpr int StoreDepth = 3;

    UI::Label* RemainTime = nullptr;
    StoreImage* m_storeImage = nullptr;
    Engine::GameObject* EffectPosition = nullptr;
    Engine::GameObject* CloseButton = nullptr;
    // The index of the land being built: lands are looked up each time, as a cloud load replaces the list.
    int m_curLand = -1;
    int m_remainSecond = 0;
    std::int32_t buildDur = -1;

    // The open popup, else none.
    static BuildingTouchPopup* Instance() { return m_instance.Get(); }
    // Sets StoreType and makes the popup (add type Overlap); whether it was made.
    static bool Open(int storeType);

    // The touch area.
    void Touch();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;
    void OnDestroy() override;

private:
    Model::Land* land() const;
    void showRemainTime();

    static inline Engine::WeakRef<BuildingTouchPopup> m_instance;
};

} // namespace View
