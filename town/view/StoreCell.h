#pragma once

#include <cstdint>
#include <memory>

#include "data/Land.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Widget;
} // namespace UI
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class StoreCellData;
class StoreImage;
class Timer;

// One land of the town strip: its building in the land's state (under construction in two steps, a store, a
// broken store), the construction countdown with the instant completion for gems, the piece-full mark, the
// switch mark, and what a tap on the building does.
class StoreCell : public QMViewController::UIReuseScrollViewCell {
public:
    // Seconds of construction one gem completes.
    static constexpr int SecondsPerGem = 300;
    static constexpr const char* CompleteQuestionKey = "StoreBuildImmed";
    // Tutorial steps that decide what a tap on the building does.
    static constexpr int TutorialStoreConstruction = 15;
    static constexpr int TutorialStoreUpgrade = 17;
    static constexpr int TutorialPayForPiece = 18;

    UI::Label* m_lblStoreName = nullptr;
    UI::Label* CompletePrice = nullptr;
    Engine::GameObject* m_entrance = nullptr;
    UI::Widget* m_storeRegion = nullptr;
    UI::Widget* m_bottomPadding = nullptr;
    QMViewController::UIReuseGrid* Grid = nullptr;
    Engine::GameObject* SwitchMarker = nullptr;
    Engine::GameObject* PieceFull = nullptr;
    Engine::GameObject* CompleteButton = nullptr;
    StoreImage* m_storeImage = nullptr;
    Timer* ConstructionTimer = nullptr;

    QMViewController::IReuseCellData* Data() const override;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void Clear() override;
    Engine::GameObject* getEntrance() const { return m_entrance; }

    // Brings the building in line with the land's state.
    void applyLook();
    void CheckPieceFullIndicator(bool force);
    void CheckCompleteConstructionButton();
    int CompleteConstructionPrice() const;
    static int CompleteConstructionPrice(int remainSeconds);
    // The countdown as minutes and seconds, "62:05".
    static std::string TimerText(int remainSeconds);
    // Hides or shows the building, for the edit modes.
    void HideStore(bool hide);

    void btnClick();
    void btnClickBackground();
    void CompleteConstruction();

protected:
    // Binds the cell's layout and makes its building, timer and gem button tappable.
    void Awake() override;
    void LateUpdate() override;

private:
    void completeNow();
    Model::Land* land() const;

    std::shared_ptr<StoreCellData> m_CellData;
    bool m_isInitialized = false;
    int m_constructionImageNumber = 0;
    int m_completePriceAsIKnow = -1;
    std::int64_t befPieces = -1;
    int m_curLandIndex = -1;
    Model::Land::State stateAsIKnow = Model::Land::State::NotOpend;
    bool m_hidden = false;
};

} // namespace View
