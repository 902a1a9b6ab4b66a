#pragma once

#include "engine/ui/Sprite.h"
#include "town/view/DecorationCell.h"
#include "town/view/DecorationCellData.h"

namespace View {

// A front-plane cell: the item stands on the slot's foot, the sell button over its top.
class FrontCell final : public DecorationCell {
protected:
    void drawItem(const DecorationCellData& item) override
    {
        Image->SetSpriteName(item.DataRow()->SkinName);
        Image->MakePixelPerfect();
        // One unit wider, so neighbouring items leave no seam.
        Image->SetWidth(Image->Width() + 1);
        DestoryButton->GetTransform().SetLocalPosition(
            {static_cast<float>(Image->Width()) / 2, static_cast<float>(Image->Height()), 0});
    }
};

} // namespace View
