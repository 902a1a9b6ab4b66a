#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "framework/view/FlexCell.h"
#include "platform/math/Vector3.h"

namespace UI {
class BoxCollider;
class Sprite;
} // namespace UI

namespace View {

class DecorationCellData;
class DecorationPlane;

// A pooled cell of a decoration plane: the item's picture, and the marks of the edit modes (where a bought item
// fits, which item goes where in a switch, the sell button). The marks are redrawn late in every frame from
// the decoration model's modes; a state of -1 means not drawn yet, so the next frame draws it.
class DecorationCell : public QMViewController::FlexCell {
public:
    static constexpr const char* SellPriceKey = "DecoSellPrice";
    // The arrow rises this far over the first half of its bob and falls back over the second.
    static constexpr float ArrowBob = 20;
    static constexpr std::int64_t ArrowBobMilliseconds = 1500;

    UI::Sprite* Image = nullptr;
    Engine::GameObject* SwitchMarker = nullptr;
    Engine::GameObject* Arrow = nullptr;
    Engine::GameObject* DestoryButton = nullptr;
    // Takes touches only while an edit mode may use them, so the town's stores stay tappable.
    UI::BoxCollider* Collider = nullptr;

    int plcaingState = -1;
    int switchingState = -1;
    int sellingButtonState = -1;

    void UpdateCell() override;
    // Bound to the cell's touch.
    void Touched();
    // Bound to the sell button: asks whether to sell for the sale price.
    void DestroyButton();
    std::int64_t sellPrice() const;
    // Deletes the item and pays its sale price in gold.
    void sellItem();

    DecorationPlane& ParentPlane();
    const DecorationCellData* Item() const;
    // The arrow's height over its resting place at a wall-clock time.
    static float ArrowLift(std::int64_t milliseconds);

protected:
    // Binds the cell's layout; the cell takes touches over its item.
    void Awake() override;
    // Draws the bound item's picture; the image is shown already.
    virtual void drawItem(const DecorationCellData& item) = 0;
    void LateUpdate() override;

private:
    void showObject(Engine::GameObject* object, int& state, bool shown);
    // Each returns whether its mode applied.
    bool placingIndicator();
    bool switchingIndicator();
    bool sellingIndicator();

    DecorationPlane* m_parent = nullptr;
    bool m_arrowInitialised = false;
    Engine::Vector3 ArrowInitPosition;
};

} // namespace View
