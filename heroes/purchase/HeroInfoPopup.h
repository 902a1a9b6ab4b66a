#pragma once

#include "data/text/LanguageFreeText.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupFigure.h"

namespace UI {
class Label;
}

namespace View {

// What the heroes of one store class are like: the class's name and chatter, the store's description, the
// stats its heroes bring (for a built store, those of the epic grade an upgrade brings) and the hero pieces
// held; the upgrade layout also shows the class's hero standing. The caller sets CurrentClass before opening it.
class HeroInfoPopup : public PopupBase {
public:
    static inline int CurrentClass = 0;

    // Present in the upgrade layout only.
    // The layout of a built store's next grade, with its hero standing on AnimationPosition2.
    bool UpgradeLayout = false;
    Engine::GameObject* AnimationPosition2 = nullptr;
    UI::Label* Title = nullptr;
    UI::Label* TitleShadow = nullptr;
    UI::Label* HeroMessage = nullptr;
    UI::Label* HeroDesc = nullptr;
    UI::Label* HeroStatLeft = nullptr;
    UI::Label* HeroStatRight = nullptr;
    UI::Label* Pieces = nullptr;
    PopupFigure Hero;

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    void prepareAnimation();
    void setStatTexts();
    void setOtherTexts();

    Model::LanguageFreeText txtPieces{"HeroInfoPieces"};
};

} // namespace View
