#pragma once

#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
class TweenAlpha;
} // namespace UI

namespace View {

class BattleTowerCellData;

// A floor of the tower's list: its plate (open, selected or closed) and its number; a touch on an open floor
// selects it. A floor that has just opened sparkles.
class BattleTowerCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr const char* PrefabPath = "Prefab/Tower/BattleTowerCell";
    // The plate dims to this grey while it sparkles.
    static constexpr float SparkleGrey = 90.0f / 255.0f;

    static void RegisterTemplate();

    UI::Sprite* Image = nullptr;
    UI::Label* Floor = nullptr;
    Engine::GameObject* SparkleEffect = nullptr;
    Engine::GameObject* ParticleEffect = nullptr;
    UI::TweenAlpha* NewOpenTween = nullptr;

    void Clear() override;
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    void SetSparkle();
    void Touch();

protected:
    void Awake() override;

private:
    BattleTowerCellData* data() const;
};

} // namespace View
