#pragma once

#include <cstdint>
#include <functional>

#include "engine/WeakRef.h"
#include "platform/math/Vector2.h"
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

// Opened by touching a store under construction: shows the store and the seconds left, and every touch on it
// hurries the builders by the balance constant ContructionTimeTouchBonus. The label follows the construction
// clock too. During the tutorial it stays open until the store stands.
class BuildingTouchPopup : public PopupBase {
public:
    // The store class to show; set by the opener before the popup is made.
    static inline int StoreType = 0;

    // What the views of the town draw into the popup; none of them is needed for it to work.
    // The store cells' picture of a store class at its grade and level (StoreImage), into `image`.
    static inline std::function<void(Engine::GameObject& image, int storeType, int grade, int level)> ShowStoreImage;
    // The effects layer: a touch effect at a touch point (design coordinates) on `background`, and fireworks
    // under `anchor` at a local position.
    static inline std::function<void(Engine::GameObject& background, Engine::Vector2 point)> PlayTouchEffect;
    static inline std::function<void(Engine::GameObject& anchor, Engine::Vector3 local)> PlayFireworks;

    static constexpr float TouchVolume = 0.3f;
    static constexpr float CompleteVolume = 1.0f;
    static constexpr Engine::Vector3 FireworksAt{0, 0, 3600};

    UI::Label* RemainTime = nullptr;
    Engine::GameObject* m_storeImage = nullptr;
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
    // The popup's template, registered under its kind's path.
    static void Build(Engine::GameObject& root);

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
