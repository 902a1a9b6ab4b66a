#pragma once

#include "shell/popup/PopupBase.h"

namespace View {

// A page on the town's goods (gold, gems, fame, soul stones); its button opens the shop on the gem tab above it.
class GoodsInfoPopup final : public PopupBase {
public:
    static void RegisterTemplate();

    void BuyButton();

protected:
    void InitializePopup() override;
};

} // namespace View
