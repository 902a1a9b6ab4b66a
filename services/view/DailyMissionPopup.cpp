/*
 * Lists the day's missions and keeps the list and its countdown current. Opening waits a frame,
 * fills the grid and then lets FixedUpdate run step, which rewrites the countdown and refills the
 * list when the day turns. The total mission sits outside the grid in a cell of its own, made from
 * the same row template.
 */
#include "services/view/DailyMissionPopup.h"

#include <chrono>
#include <memory>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "platform/text/StringFormat.h"
#include "services/DailyMissionModel.h"
#include "services/view/DailyMissionPopupCell.h"
#include "services/view/DailyMissionPopupCellData.h"
#include "shell/popup/PopupEnums.h"

namespace View {
namespace {

using Model::DailyMissionModel;
using Model::DailyMissionType;

// The row order within each difficulty: easy rows get indexes 0 to 5, hard rows 6 to 11. The total
// mission is left out because it has its own cell.
constexpr DailyMissionType Kinds[]
    = {DailyMissionType::MonsterKill, DailyMissionType::PlayTime, DailyMissionType::MonsterTouch,
        DailyMissionType::BossKill, DailyMissionType::TowerClear, DailyMissionType::RaidClear};

} // namespace

std::string DailyMissionPopup::RemainTimeText()
{
    using namespace std::chrono;
    const seconds span = DailyMissionModel::GetNextRefreshTime() - DailyMissionModel::Now();
    // Hours within the day: right at the change the next one is a whole day away, which reads 00:00:00.
    const hh_mm_ss parts{span - floor<days>(span)};
    // With 3725 s left this reads 01:02:05.
    return Platform::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}",
        {parts.hours().count(), parts.minutes().count(), static_cast<long long>(parts.seconds().count())});
}

void DailyMissionPopup::RegisterTemplate()
{
    // InitializePopup loads the cell by this path, so its template is registered along with the
    // popup's.
    DailyMissionPopupCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::DailyMissionPopup),
        [](Engine::GameObject& root) { root.AddComponent<DailyMissionPopup>(); });
}

void DailyMissionPopup::InitializePopup()
{
    StandardSetup();
    SetAppearAnimationType(PopupEnums::PopupAnimationType::Scale2);
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    RemainTime = &Bind<UI::Label>(*this, "Body/RemainTime");
    Engine::GameObject& place = UI::Layout::BindObject(*this, "Body/TotalCell");
    TotalCell = Engine::Resources::LoadPrefab(CellPath)
                    ->Instantiate(&place.GetTransform())
                    .GetComponent<DailyMissionPopupCell>();
}

void DailyMissionPopup::StartPopup()
{
    m_instance = this;
    StartRoutine(prepareGrid());
}

Engine::Routine DailyMissionPopup::prepareGrid()
{
    co_await Engine::NextFrame();
    refreshGrid();
    m_remainTime = DailyMissionModel::GetRemainTime();
    // Set only once m_remainTime holds a real reading: compared with its initial -1, the first
    // step would fill the list a second time.
    m_started = true;
    step();
}

void DailyMissionPopup::refreshGrid()
{
    RefreshTotal();
    Grid->ClearItem(false);
    int index = 0;
    for (const bool isEasy : {true, false}) {
        for (const DailyMissionType type : Kinds) {
            auto row = std::make_shared<Model::DailyMissionPopupCellData>(Model::DailyMission(type, isEasy));
            row->SetIndex(index++);
            Grid->AddItem(row, false);
        }
    }
    Grid->Validate(true);
    Grid->UpdateAllCellData();
}

void DailyMissionPopup::RefreshTotal()
{
    if (TotalCell != nullptr) {
        TotalCell->Show(Model::DailyMission(DailyMissionType::TotalMission, false));
    }
}

void DailyMissionPopup::FixedUpdate()
{
    if (m_started) {
        step();
    }
}

void DailyMissionPopup::step()
{
    const std::int64_t remain = DailyMissionModel::GetRemainTime();
    // The remaining time falls as the clock runs, so a rise means the next change is now a later
    // one. Going from 5 to 4 only rewrites the label; going from 0 to 86000 refills the list.
    if (remain > m_remainTime) {
        refreshGrid();
    }
    m_remainTime = remain;
    RemainTime->SetText(remain < 0 ? std::string() : RemainTimeText());
}

void DailyMissionPopup::OnDestroy()
{
    // A newer popup may have taken the pointer in its StartPopup; then it must stay.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
