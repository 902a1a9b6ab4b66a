/*
 * Draws one slot cell of a decoration plane and turns its touches into plane edits. UpdateCell
 * draws the bound item and forgets what the marks looked like; LateUpdate then asks the placing,
 * switching and selling modes in turn and shows the marks of the first that applies. The arrow is
 * shared by placing and switching, so the order of those checks matters. Touches go to the plane,
 * while a sale is asked for in a popup and carried out by sellItem.
 */
#include "town/view/DecorationCell.h"

#include <stdexcept>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/YesOrNoPopup.h"
#include "town/DecorationModel.h"
#include "town/view/DecorationCellData.h"
#include "town/view/DecorationPlane.h"
#include "town/view/TapArea.h"

namespace View {

using UI::Layout::Bind;

void DecorationCell::Awake()
{
    TapArea<UI::Button>(Bind<UI::Widget>(*this, "")).AddOnClick([this] { Touched(); });
    Collider = Owner().GetComponent<UI::BoxCollider>();
    Image = &Bind<UI::Sprite>(*this, "Image");
    SwitchMarker = &Bind<UI::Sprite>(*this, "SwitchMarker").Owner();
    Arrow = &Bind<UI::Sprite>(*this, "Arrow").Owner();
    auto& sell = Bind<UI::Sprite>(*this, "DestoryButton");
    TapArea<QMViewController::QMButton>(sell).AddOnClick([this] { DestroyButton(); });
    DestoryButton = &sell.Owner();
}

DecorationPlane& DecorationCell::ParentPlane()
{
    // Looked up at first use and then kept. A cell without a plane throws here, which is why
    // LateUpdate tests Plane() before calling anything that needs it.
    if (m_parent == nullptr) {
        m_parent = dynamic_cast<DecorationPlane*>(Plane());
        if (m_parent == nullptr) {
            throw std::logic_error("A decoration cell lies on no decoration plane");
        }
    }
    return *m_parent;
}

const DecorationCellData* DecorationCell::Item() const
{
    return dynamic_cast<const DecorationCellData*>(Data().get());
}

void DecorationCell::UpdateCell()
{
    // The resting place is taken once only. LateUpdate moves the arrow, so reading it again at a
    // later rebinding could take a lifted position for the resting one.
    if (Arrow != nullptr && !m_arrowInitialised) {
        ArrowInitPosition = Arrow->GetTransform().LocalPosition();
        m_arrowInitialised = true;
    }
    const DecorationCellData* item = Item();
    const bool shown = item != nullptr && item->DataRow() != nullptr;
    if (Image != nullptr) {
        Image->Owner().SetActive(shown);
    }
    plcaingState = -1;
    switchingState = -1;
    sellingButtonState = -1;
    if (shown && Image != nullptr) {
        drawItem(*item);
    }
}

void DecorationCell::Touched()
{
    ParentPlane().TouchSlot(*this);
}

std::int64_t DecorationCell::sellPrice() const
{
    const DecorationCellData* item = Item();
    return item != nullptr && item->DataRow() != nullptr ? Model::DecorationModel::SellPrice(*item->DataRow()) : 0;
}

void DecorationCell::DestroyButton()
{
    if (Item() == nullptr) {
        return;
    }
    const std::string question = Model::TextManager::Instance().Get(SellPriceKey, sellPrice());
    // The cell may be gone by the time the player answers; the weak reference then makes the
    // answer do nothing.
    Engine::WeakRef<DecorationCell> self(this);
    YesOrNoPopup::Show(
        question,
        [self] {
            if (DecorationCell* cell = self.Get()) {
                cell->sellItem();
            }
        },
        nullptr);
}

void DecorationCell::sellItem()
{
    // Holding the shared pointer keeps the item alive while the plane removes it.
    const std::shared_ptr<QMViewController::FlexCellData> item = Data();
    if (item == nullptr) {
        return;
    }
    // Reckoned before the deletion, since sellPrice reads the item still bound to the cell.
    const std::int64_t price = sellPrice();
    DecorationPlane& plane = ParentPlane();
    // Gold is paid only for an item the plane really gave up.
    if (!plane.DeleteItem(*item)) {
        return;
    }
    // A gem item pays gold as well: its price is reckoned from its points.
    Model::CommonStatus::Instance().Gold.Add(price);
    plane.CalcDecorationScore();
    showObject(DestoryButton, sellingButtonState, false);
}

float DecorationCell::ArrowLift(std::int64_t milliseconds)
{
    // With a period of 1500 the half is 750: 375 ms gives 10, 750 ms gives the full 20, 1125 ms
    // gives 10 again, and 1500 ms wraps round to 0.
    const std::int64_t half = ArrowBobMilliseconds / 2;
    const auto t = static_cast<float>(milliseconds % ArrowBobMilliseconds);
    const auto h = static_cast<float>(half);
    return ArrowBob * (t < h ? t / h : 1 - (t - h) / h);
}

void DecorationCell::showObject(Engine::GameObject* object, int& state, bool shown)
{
    const int wanted = shown ? 1 : 0;
    // A state of -1 equals neither 0 nor 1, so it forces one SetActive; after that the object is
    // touched only on a change.
    if (object != nullptr && state != wanted) {
        object->SetActive(shown);
    }
    state = wanted;
}

bool DecorationCell::placingIndicator()
{
    DecorationPlane& plane = ParentPlane();
    if (!plane.IsPlacingMode()) {
        // Done once after placing ends or the cell is redrawn. Repeated every frame, it would put
        // out the arrow that switchingIndicator shows, whose own state would already say shown.
        if (plcaingState != 0) {
            showObject(SwitchMarker, plcaingState, false);
            Arrow->SetActive(false);
        }
        return false;
    }
    // An item of size 3 touched at slot 4 needs slots 4, 5 and 6 free. PlacingItem is not null
    // here, as IsPlacingMode tests that same pointer.
    const bool fits = !HasData() && plane.Fits(FirstSlotIndex(), plane.PlacingItem()->Size);
    showObject(SwitchMarker, plcaingState, fits);
    Arrow->SetActive(fits);
    return true;
}

bool DecorationCell::switchingIndicator()
{
    const Model::DecorationModel& model = Model::DecorationModel::Instance();
    DecorationPlane& plane = ParentPlane();
    if (!model.IsSwitching() || model.SwitchingPlane() != plane.LaneNumber()) {
        showObject(Arrow, switchingState, false);
        return false;
    }
    bool shown = false;
    // With nothing selected no cell is marked. Otherwise an occupied cell is marked only if it
    // holds the selected item, and an empty one only if that item would fit from there.
    if (plane.selectedCell >= 0) {
        if (HasData()) {
            shown = FirstSlotIndex() == plane.selectedCell;
        } else {
            const auto& selected = plane.GetCellData(plane.selectedCell);
            shown = plane.Fits(FirstSlotIndex(), selected.Slots());
        }
    }
    showObject(Arrow, switchingState, shown);
    return true;
}

bool DecorationCell::sellingIndicator()
{
    const Model::DecorationModel& model = Model::DecorationModel::Instance();
    const bool selling = model.SellingPlane() == ParentPlane().LaneNumber();
    showObject(DestoryButton, sellingButtonState, selling && HasData());
    return selling;
}

void DecorationCell::LateUpdate()
{
    if (Plane() == nullptr || Arrow == nullptr) {
        return;
    }
    // The first mode that applies ends the chain, so switchingIndicator cannot switch off an arrow
    // that placing has just shown.
    const bool applied = placingIndicator() || switchingIndicator() || sellingIndicator();
    const Model::DecorationModel& model = Model::DecorationModel::Instance();
    if (Collider != nullptr) {
        const int lane = ParentPlane().LaneNumber();
        Collider->SetEnabled(ParentPlane().IsPlacingMode() || (model.IsSwitching() && model.SwitchingPlane() == lane));
    }
    if (applied && Arrow->ActiveSelf()) {
        // Each frame starts from the resting place, so lifts do not add up. Wall-clock time keeps
        // the arrow moving while the edit modes hold the game's time scale at 0.
        Engine::Vector3 at = ArrowInitPosition;
        at.y += ArrowLift(Engine::Time::WallClockMilliseconds());
        Arrow->GetTransform().SetLocalPosition(at);
    }
}

} // namespace View
