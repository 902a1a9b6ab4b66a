/*
 * Fills the popup for the class in the static CurrentClass. InitializePopup binds the widgets, and
 * StartPopup then writes the figure, stats and texts into them, so binding must come first. The
 * contents are set once at start: changing CurrentClass afterwards doesn't redraw an open popup.
 */
#include "heroes/purchase/HeroInfoPopup.h"

#include "data/LandStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/HeroFigures.h"

namespace View {

void HeroInfoPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    // UpgradeLayout must be set before this runs. Without it the position stays null, which is how
    // prepareAnimation knows there is no figure to stand.
    if (UpgradeLayout) {
        AnimationPosition2 = &UI::Layout::BindObject(*this, "Body/AnimationPosition2");
    }
    Title = &Bind<UI::Label>(*this, "Body/Ribbon/Title");
    TitleShadow = &Bind<UI::Label>(*this, "Body/Ribbon/TitleShadow");
    HeroMessage = &Bind<UI::Label>(*this, "Body/Speech/HeroMessage");
    HeroDesc = &Bind<UI::Label>(*this, "Body/HeroDesc");
    HeroStatLeft = &Bind<UI::Label>(*this, "Body/HeroStatLeftCard/HeroStatLeft");
    HeroStatRight = &Bind<UI::Label>(*this, "Body/HeroStatRightCard/HeroStatRight");
    Pieces = &Bind<UI::Label>(*this, "Body/PiecesPlate/Pieces");
}

void HeroInfoPopup::StartPopup()
{
    prepareAnimation();
    setStatTexts();
    setOtherTexts();
}

void HeroInfoPopup::prepareAnimation()
{
    if (AnimationPosition2 == nullptr) {
        return;
    }
    // The hero a store of this class sends out now: enhanced once the store is, never yet epic.
    const bool enhanced = Model::ZadaradeveStatus::Instance().getStatus(CurrentClass).GetLevel() == 1;
    const Model::ValorkeepDataRow& row = Model::HeroModel::Instance().getDataLevel(CurrentClass, enhanced, false);
    Hero.Stand(*AnimationPosition2, HeroFigures::Hero(row), {0.9f});
}

// Both columns come from the same description call and differ only in the fourth argument, 0 for
// left and 1 for right. An unbuilt store at level 0 asks for grade 0 without marks, a built one
// for grade 1 with them.
void HeroInfoPopup::setStatTexts()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    const bool built = Model::LandStatus::Instance().FindStoreIndex(CurrentClass) != -1;
    const int level = Model::ZadaradeveStatus::Instance().getStatus(CurrentClass).GetLevel();
    // For a built store: what the epic grade would bring, with the rising stats marked.
    const int grade = built ? 1 : 0;
    HeroStatLeft->SetText(heroes.getHeroDescribe(CurrentClass, grade, level, 0, built));
    HeroStatRight->SetText(heroes.getHeroDescribe(CurrentClass, grade, level, 1, built));
}

void HeroInfoPopup::setOtherTexts()
{
    // The grade 0, level 0 row supplies the title in both layouts, so an upgrade doesn't change
    // the name shown.
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    const Model::ValorkeepDataRow& normal = heroes.getDataLevel(CurrentClass, 0, 0);
    Title->SetText(normal.StoreName());
    TitleShadow->SetText(normal.StoreName());
    const auto& chatter = Model::TextManager::TextSheet(Model::TextSheets::TextSheetType::ClassDrip);
    // A class past the end of the sheet leaves the message label untouched. With 20 entries, class
    // 19 is the last to get a line.
    if (CurrentClass >= 0 && static_cast<std::size_t>(CurrentClass) < chatter.size()) {
        // The sheet entry is a text key rather than the line itself, so it goes through
        // LanguageFreeText to become readable.
        HeroMessage->SetText(Model::LanguageFreeText(chatter[static_cast<std::size_t>(CurrentClass)]).Get());
    }
    HeroDesc->SetText(UpgradeLayout ? heroes.getDataLevel(CurrentClass, 1, 0).StoreDesc() : normal.StoreDesc());
    Pieces->SetText(txtPieces.Get(Model::ZadaradeveStatus::Instance().getStatus(CurrentClass).Piece.Value()));
}

} // namespace View
