/*
 * Draws one reusable list line of up to two decorations and starts a purchase from it. Awake binds
 * the widgets of both columns, UpdateData fills them whenever the line gets its data, and
 * LateUpdate keeps the button pictures in step with what can be bought. A tap goes through
 * tryPurchase, which starts the town's edit and closes the popup, with placing mode entered from
 * the close callback. Slot 0 is the upper column and slot 1 the lower throughout.
 */
#include "dungeon/purchase/PurchaseDecoCell.h"

#include <algorithm>
#include <string>

#include "dungeon/purchase/PurchaseDecoCellData.h"
#include "dungeon/purchase/PurchaseDecorationItemPopup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "town/DecorationModel.h"
#include "town/panel/ControllPanel.h"

namespace View {

void PurchaseDecoCell::Awake()
{
    using UI::Layout::Bind;
    const char* names[] = {"Middle/UpperColumn", "Middle/LowerColumn"};
    for (std::size_t slot = 0; slot < Columns.size(); ++slot) {
        const std::string at = names[slot];
        Column& column = Columns[slot];
        column.Image = &Bind<UI::Sprite>(*this, at + "/Image");
        column.Name = &Bind<UI::Label>(*this, at + "/Name");
        column.Effect = &Bind<UI::Label>(*this, at + "/Effect");
        column.ButtonImage = &Bind<UI::Sprite>(*this, at + "/BuyButton");
        column.Type = &Bind<UI::Sprite>(*this, at + "/BuyButton/Icon");
        column.Price = &Bind<UI::Label>(*this, at + "/BuyButton/Caption");
        // The slot is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        Bind<QMViewController::QMButton>(*this, at + "/BuyButton").AddOnClick([this, slot] {
            tryPurchase(static_cast<int>(slot));
        });
    }
    LowerColumn = &Bind<UI::Sprite>(*this, names[1]).Owner();
}

PurchaseDecoCellData* PurchaseDecoCell::Item() const
{
    // Gives null when the cell holds no data or data of another type, so callers must check.
    return dynamic_cast<PurchaseDecoCellData*>(Data());
}

PurchaseDecorationItemPopup* PurchaseDecoCell::Popup()
{
    // Climbs from the cell itself through its parents and caches the first popup found. A failed
    // search leaves the cache null and is repeated on the next call.
    for (Engine::Transform* at = &GetTransform(); m_popup == nullptr && at != nullptr; at = at->Parent()) {
        m_popup = at->Owner().GetComponent<PurchaseDecorationItemPopup>();
    }
    return m_popup;
}

void PurchaseDecoCell::UpdateData()
{
    const PurchaseDecoCellData* item = Item();
    if (item == nullptr) {
        return;
    }
    if (LowerColumn != nullptr) {
        LowerColumn->SetActive(item->Has2Column());
    }
    for (int slot = 0; slot < 2; ++slot) {
        drawColumn(Columns[static_cast<std::size_t>(slot)], slot, item->Plane());
    }
}

void PurchaseDecoCell::drawColumn(Column& column, int slot, int plane)
{
    const Model::DecorationDataRow* row = Item()->Get(slot);
    if (row == nullptr) {
        // A missing item leaves the column's old contents in place; for the lower column,
        // UpdateData sets its visibility separately.
        return;
    }
    if (column.Image != nullptr) {
        column.Image->SetSpriteName(row->SkinName);
        // Resets the sprite to its picture's own size before measuring, as a reused cell still has
        // the previous item's shrunken dimensions.
        column.Image->MakePixelPerfect();
        float scale = plane == 1 ? BackPlaneScale : 1.0f;
        const auto width = static_cast<float>(column.Image->Width());
        const auto height = static_cast<float>(column.Image->Height());
        if (width > 0 && height > 0) {
            // The smallest factor wins, so a picture is never enlarged. At 440 by 92 on a plane
            // other than 1, the factors 1, 0.5 and 1 give 220 by 46.
            scale = std::min({scale, ImageWidth / width, ImageHeight / height});
        }
        column.Image->SetDimensions(static_cast<int>(width * scale), static_cast<int>(height * scale));
    }
    if (column.Name != nullptr) {
        column.Name->SetText(Platform::StringFormat::Format("{0}({1})", {row->Name(), row->Size}));
    }
    if (column.Effect != nullptr) {
        column.Effect->SetText(decoScore.Get(row->Point.Value()));
    }
    if (column.Type != nullptr) {
        column.Type->SetSpriteName(row->SellType.Value() == 0 ? GoldSprite : GemSprite);
    }
    if (column.Price != nullptr) {
        column.Price->SetText(Platform::StringFormat::Format("{0:#,####}", {row->Price.Value()}));
    }
}

bool PurchaseDecoCell::CanPurchase(int slot) const
{
    const PurchaseDecoCellData* item = Item();
    const Model::DecorationDataRow* row = item != nullptr ? item->Get(slot) : nullptr;
    return row != nullptr && Model::DecorationModel::Instance().canDecoPurchase(*row);
}

void PurchaseDecoCell::LateUpdate()
{
    const PurchaseDecoCellData* item = Item();
    if (item == nullptr) {
        return;
    }
    for (int slot = 0; slot < 2; ++slot) {
        UI::Sprite* button = Columns[static_cast<std::size_t>(slot)].ButtonImage;
        // Checked on every update, so the button follows a change in what can be bought without
        // the line being redrawn.
        if (button != nullptr && item->Get(slot) != nullptr) {
            button->SetSpriteName(CanPurchase(slot) ? EnabledButtonSprite : DisabledButtonSprite);
        }
    }
}

void PurchaseDecoCell::tryPurchase(int slot)
{
    PurchaseDecorationItemPopup* popup = Popup();
    // A second tap while the popup closes would start the edit twice.
    if (!CanPurchase(slot) || popup == nullptr || popup->IsClosing()) {
        return;
    }
    // CanPurchase has already shown that the item and its row exist. Both values are taken now
    // because the callback runs later, when this cell may show something else; the row itself must
    // outlive the popup's closing.
    const int plane = Item()->Plane();
    const Model::DecorationDataRow* row = Item()->Get(slot);
    if (ControllPanel* panel = ControllPanel::Instance()) {
        // Hands the edit its cancel action, which leaves placing mode.
        panel->EditStart([] { Model::DecorationModel::Instance().CancelPlacingMode(); });
    }
    popup->ClosePopupWithCallBack([plane, row] { Model::DecorationModel::Instance().SetPlacingMode(plane, *row); });
}

} // namespace View
