#include "town/view/TownStrip.h"

#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Panel.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/random/Random.h"
#include "shell/ResolutionHelper.h"
#include "town/CitizenModel.h"
#include "town/LandStoreModel.h"
#include "town/MacroBlockPopup.h"
#include "town/StoreBrakerModel.h"
#include "town/view/Citizen.h"
#include "town/view/StoreCell.h"

namespace View {
namespace {

Engine::WeakRef<TownStrip> s_instance;

// The walkers' band: the path across the middle of the road picture, measured up from the road's foot.
constexpr int WalkBandLow = 120;
constexpr int WalkBandHigh = 225;

} // namespace

TownStrip* TownStrip::Instance()
{
    return s_instance.Get();
}

void TownStrip::Awake()
{
    s_instance = Engine::WeakRef<TownStrip>(this);
    if (ScrollView != nullptr) {
        ResolutionHelper::ScreenHeight = ScrollView->panel().ClipSize().y;
    }
    m_storeCellsChanged
        = Model::LandStoreModel::Instance().StoreCellsChanged.Connect([this] { UpdateAllStoreCells(); });
    Model::CitizenModel& citizens = Model::CitizenModel::Instance();
    m_citizenPlaced = citizens.CitizenPlaced.Connect(&Citizen::PlaceCitizen);
    m_citizenKidnapped = citizens.CitizenKidnapped.Connect(&Citizen::KidnapCitizen);
    m_macroBlockRequested = Model::StoreBrakerModel::Instance().MacroBlockRequested.Connect(&MacroBlockPopup::Show);
}

void TownStrip::Start()
{
    // A loaded game does not recompute its build score; without it the growth rate stays 0 and no store could
    // ever be built again.
    Model::LandStoreModel::Instance().CalculateBuildScore();
    // The battle places them as it prepares each monster; until the first one, the town shows who is back.
    Model::CitizenModel::Instance().SetCitizenInVillage();
}

void TownStrip::OnDestroy()
{
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void TownStrip::HideAllStores(bool hide)
{
    if (Grid == nullptr) {
        return;
    }
    Grid->IterateAction([hide](QMViewController::UIReuseScrollViewCell& cell) {
        if (auto* store = dynamic_cast<StoreCell*>(&cell)) {
            store->HideStore(hide);
        }
    });
}

void TownStrip::UpdateAllStoreCells()
{
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

void TownStrip::ApplyAllStoreLooks()
{
    if (Grid == nullptr) {
        return;
    }
    Grid->IterateAction([](QMViewController::UIReuseScrollViewCell& cell) {
        if (auto* store = dynamic_cast<StoreCell*>(&cell)) {
            store->applyLook();
        }
    });
}

float TownStrip::heroGenSpotY()
{
    const int foot = -static_cast<int>(ResolutionHelper::ScreenHeight);
    return static_cast<float>(foot + Platform::Random::Instance().Range(WalkBandLow, WalkBandHigh));
}

} // namespace View
