#pragma once

#include "engine/Component.h"
#include "town/IDecorationViewController.h"

namespace View {

// The buttons of the decoration edit modes: buy an item (then place it), switch two items of a plane, sell
// items of a plane. Game time stands still and the stores are hidden while any mode is on.
class DecorationViewController : public Engine::Component, public Model::IDecorationViewController {
public:
    int m_curSwitchingPlane = 0;

    void PurchaseDecorationButton();
    void FrontDecoSwitch() { decoSwitch(0); }
    void BackDecoSwitch() { decoSwitch(1); }
    void SkyDecoSwitch() { decoSwitch(2); }
    void decoSwitch(int plane);
    void decoSell(int plane);
    void SetPlacingMode(bool placing) override;
    bool IsPlacing() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A mode ended (true) or began (false).
    static void modeChanged(bool ended);
};

} // namespace View
