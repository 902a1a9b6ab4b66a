/*
 * Runs the achievement popup: a grid with one row per kind and buttons that lead to the game
 * services' screens. InitializePopup binds the buttons and the grid, and StartPopup then starts a
 * routine that fills the grid a frame later. The rows carry just their kind's number; the cells
 * fetch the rest from the model. The banner is shown once the grid is filled and hidden when the
 * popup closes.
 */
#include "services/achievement/AchievementPopup.h"

#include <memory>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/link/IGameServicesLink.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "services/achievement/AchievementCell.h"
#include "services/achievement/AchievementCellData.h"
#include "services/achievement/AchievementModel.h"
#include "services/achievement/GameServicesScreen.h"
#include "shell/popup/PopupEnums.h"
#include "shop/promotion/Banner.h"

namespace View {

void AchievementPopup::RegisterTemplate()
{
    AchievementCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::AchievementPopup),
        [](Engine::GameObject& root) { root.AddComponent<AchievementPopup>(); });
}

void AchievementPopup::InitializePopup()
{
    StandardSetup();
    SetAppearAnimationType(PopupEnums::PopupAnimationType::Scale2);
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMViewController::QMButton>(*this, "Body/AchievementButton").AddOnClick([this] { Achievement(); });
    Bind<QMViewController::QMButton>(*this, "Body/RankingButton").AddOnClick([this] { Ranking(); });
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
}

void AchievementPopup::StartPopup()
{
    StartRoutine(prepareGrid());
}

Engine::Routine AchievementPopup::prepareGrid()
{
    co_await Engine::NextFrame();
    // Empties the grid before filling it, so a second start does not add the rows twice.
    Grid->ClearItem(false);
    const int kinds = Model::AchievementModel::Instance().Types();
    for (int kind = 0; kind < kinds; ++kind) {
        auto row = std::make_shared<AchievementCellData>(kind);
        // The grid index and the kind are the same number, so the rows stand in kind order from 0
        // to Types() - 1.
        row->SetIndex(kind);
        Grid->AddItem(row, false);
    }
    // Runs once after the loop, when the rows are all in, and before the cells are told to redraw.
    Grid->Validate(true);
    Grid->UpdateAllCellData();
    Banner::Show();
}

void AchievementPopup::ClosePopup()
{
    PopupBase::ClosePopup();
    // The counterpart of the Show at the end of prepareGrid.
    Banner::Hide();
}

void AchievementPopup::Achievement()
{
    // A signed-out player's press does nothing; Ranking follows the same rule.
    if (QMModel::GameServicesLink->IsSignedIn()) {
        GameServicesScreen::Open(GameServicesScreen::Kind::Achievements);
    }
}

void AchievementPopup::Ranking()
{
    if (QMModel::GameServicesLink->IsSignedIn()) {
        GameServicesScreen::Open(GameServicesScreen::Kind::Leaderboards);
    }
}

} // namespace View
