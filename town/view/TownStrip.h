#pragma once

#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace QMViewController {
class UIReuseGrid;
class UIReuseScrollView;
} // namespace QMViewController
namespace UI {
class Widget;
}

namespace View {

// The town's part of the hero view: the horizontal scroll view the whole strip moves in, the recycling grid
// of its store cells (which the town panel fills, one cell per land) and the S-class store's building at the
// village front. The citizens walk under its scroll view, the decoration and road views hide the stores
// through it, and it follows the town's models: it rebinds the store cells, places and takes away the
// citizens' figures and raises the block popup. One per town scene.
class TownStrip : public Engine::Component {
public:
    QMViewController::UIReuseScrollView* ScrollView = nullptr;
    QMViewController::UIReuseGrid* Grid = nullptr;
    // Hidden until the town panel opens the S-class store.
    UI::Widget* SClassStore = nullptr;

    // The strip of the loaded town, or none.
    static TownStrip* Instance();

    // HeroViewController.HideAllStores: hides (true) or shows (false) every store picture of the strip.
    void HideAllStores(bool hide);
    // HeroViewController.UpdateAllStoreCells: redraws every shown store cell.
    void UpdateAllStoreCells();
    // Every created store cell brings its building in line with its land again (a repaired store, say).
    void ApplyAllStoreLooks();
    // The y of a random point of the walkers' band on the road, in the scroll view's space.
    static float heroGenSpotY();

protected:
    // Listens to the models before anything of the town starts.
    void Awake() override;
    // The town's build score and the rescued citizens out walking.
    void Start() override;
    void OnDestroy() override;

private:
    QMModel::Connection m_storeCellsChanged;
    QMModel::Connection m_citizenPlaced;
    QMModel::Connection m_citizenKidnapped;
    QMModel::Connection m_macroBlockRequested;
};

} // namespace View
