#pragma once

#include "engine/ui/Sprite.h"
#include "town/view/DecorationCell.h"
#include "town/view/DecorationCellData.h"

namespace View {

// A back-plane cell: the item stands behind the stores, the sell button at its foot, where the stores leave it
// in sight.
class BackCell final : public DecorationCell {
protected:
    void drawItem(const DecorationCellData& item) override
    {
        Image->SetSpriteName(item.DataRow()->SkinName);
        Image->MakePixelPerfect();
        DestoryButton->GetTransform().SetLocalPosition({static_cast<float>(Image->Width()) / 2, 0, 0});
    }
};

} // namespace View
