/*
 * A small menu that leads to the rune sheet or the coin laboratory. The dungeon ranking badge is
 * hidden while it is open and comes back when it closes, whichever button closed it. Each choice
 * closes this popup first and then opens the next.
 */
#include "heroes/popup/LaboratoryPopup.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/popup/CoinResearchPopup.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/RuneManagePopup.h"
#include "shell/link/IShellRankingsLink.h"

namespace View {
namespace {

using Type = PopupEnums::PopupType;

} // namespace

void LaboratoryPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::LaboratoryPopup),
        [](Engine::GameObject& root) { root.AddComponent<LaboratoryPopup>(); });
}

LaboratoryPopup* LaboratoryPopup::Open()
{
    return HeroPopupKit::Create<LaboratoryPopup>(Type::LaboratoryPopup);
}

void LaboratoryPopup::InitializePopup()
{
    StandardSetup();
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    Bind<QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMButton>(*this, "Body/RuneButton").AddOnClick([this] { RuneButton(); });
    Bind<QMButton>(*this, "Body/CoinButton").AddOnClick([this] { CoinButton(); });
}

void LaboratoryPopup::StartPopup()
{
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(false);
}

void LaboratoryPopup::ClosePopup()
{
    // A second close during the closing phase must not run the base close again or send the badge
    // another show.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(true);
}

void LaboratoryPopup::RuneButton()
{
    // Presses that arrive while the popup is closing are ignored, so a double press cannot open
    // two sheets.
    if (IsClosing()) {
        return;
    }
    // Closing first restores the badge before the next popup opens, so that popup can still settle
    // the badge its own way afterwards.
    ClosePopup();
    RuneManagePopup::Open();
}

void LaboratoryPopup::CoinButton()
{
    if (IsClosing()) {
        return;
    }
    ClosePopup();
    CoinResearchPopup::Open();
}

} // namespace View
