/*
 * Shows the outcome of a raid fight and settles its cost with the upload service. FinishBattle
 * activates the view and starts prepare, which sizes the list once, blanks the labels and sends
 * the score; the reply spends the tickets, then updateRecords fills the labels and starts
 * prepareRecordItems for the list. The summary figures come from WorldRaidModel, while the rows
 * come from WorldRaidBattleModel, so the list appears even when the upload fails. Close hands
 * control back to the WorldRaid screen.
 */
#include "raid/view/WorldRaidBattleResult.h"

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroStatHolder.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"
#include "raid/WorldRaidModel.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/record/HeroStatDesc.h"
#include "raid/view/RaidTexts.h"
#include "raid/view/WorldRaid.h"
#include "services/DailyMissionModel.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

using Model::WorldRaidBattleModel;
std::string Format(std::string_view pattern, std::initializer_list<Platform::FormatArg> args)
{
    return Platform::StringFormat::Format(pattern, args);
}

// Only the caption and its colon, because the value goes to a separate label (TitleScore beside
// Score, for example).
std::string titled(const char* key)
{
    return Format("{0} :", {Model::TextManager::Instance().Get(key)});
}

// Tickets go only for a run the service counted; the save keeps a crash from undoing the spend while the
// upload's rewards stay.
void spendTickets(std::int64_t need)
{
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    // Clamped so that the balance cannot go negative: with 2 tickets held and a need of 3 it ends
    // at 0, not -1.
    common.WorldRaidTicket.SetValue(std::max<std::int64_t>(common.WorldRaidTicket.Value() - need, 0));
    // Called once per counted upload, however many tickets the run cost, and placed ahead of the
    // save below.
    Model::DailyMissionModel::Increase(Model::DailyMissionType::RaidClear);
    if (Model::DataManager* manager = Model::DataManager::Instance()) {
        manager->SaveData();
    }
}

} // namespace

std::string WorldRaidBattleResultRecordCellData::Name() const
{
    // A null holder stands for the captain, the same test as IsCaptain, and has to be made before
    // m_target is dereferenced below.
    if (m_target == nullptr) {
        return Model::TextManager::Instance().Get("Captain");
    }
    return Model::HeroStatDesc(m_target->Class(), m_target->IsUniqueHero(), m_target->IsEpicHero(), 0, 0).Name();
}

std::string WorldRaidBattleResultRecordCellData::Record() const
{
    // Both operands become double first, since integer division would give 0 for every share below
    // the whole. A score of 250 in a total of 1000 gives 25.0, printed as "(25.00%)"; the test on
    // m_total keeps a fight without damage from dividing by zero.
    const double share = m_total > 0 ? static_cast<double>(m_score) / static_cast<double>(m_total) * 100.0 : 0.0;
    return Format("*[FF0000]Score : {0} {1}[-]", {RaidTexts::Counter(m_score), Format("({0:N2}%)", {share})});
}

void WorldRaidBattleResultRecordCell::Awake()
{
    Name = &UI::Layout::Bind<UI::Label>(*this, "Name");
    Record = &UI::Layout::Bind<UI::Label>(*this, "Record");
}

// Entry point for a new row. The cell shares ownership of the row through m_data, so a later
// parameterless UpdateData can redraw it until Clear drops it.
void WorldRaidBattleResultRecordCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another type casts to null; the call below then returns early and the labels keep
    // their earlier text.
    m_data = std::dynamic_pointer_cast<WorldRaidBattleResultRecordCellData>(data);
    UpdateData();
}

void WorldRaidBattleResultRecordCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    Name->SetText(m_data->Name());
    Record->SetText(m_data->Record());
    // The collider takes the widget's size on the first update that has data, and the flag then
    // stops further work when the cell is reused for other rows. The flag drops even if one of the
    // two components is absent, so the lookup is not retried.
    if (m_bNeedUpdateCollider) {
        m_bNeedUpdateCollider = false;
        const UI::Widget* widget = Owner().GetComponent<UI::Widget>();
        if (auto* collider = Owner().GetComponent<UI::BoxCollider>(); collider != nullptr && widget != nullptr) {
            collider->SetSize({static_cast<float>(widget->Width()), static_cast<float>(widget->Height())});
        }
    }
}

void WorldRaidBattleResult::RegisterTemplate()
{
    // The cell template carries both the drag handling and the cell component, so a drag that
    // starts on a row is handled there too.
    Layout::Register(CellPath, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<WorldRaidBattleResultRecordCell>();
    });
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaidBattleResult>(); });
}

std::string WorldRaidBattleResult::RankingGrowText(std::int32_t before, std::int32_t after)
{
    // A negative rank means there was none before, which is also prevRanking's initial value.
    // Otherwise the gain is before minus after, as a smaller rank is better: from 12 to 9 gives
    // "(▲3)".
    if (before < 0) {
        return {};
    }
    return Format("(▲{0})", {before - after});
}

// Merges the captain into the hero list in one pass. It relies on `sorted` already being in
// descending order and does not sort. Heroes at 500, 300 and 100 with a captain at 300 give 500,
// captain 300, 300, 100: on a tie the captain comes first.
std::vector<std::shared_ptr<WorldRaidBattleResultRecordCellData>> WorldRaidBattleResult::Rows(
    const std::vector<ScoreEntry>& sorted, std::int64_t captainScore, std::int64_t total)
{
    std::vector<std::shared_ptr<WorldRaidBattleResultRecordCellData>> rows;
    bool captainAdded = false;
    for (const ScoreEntry& entry : sorted) {
        if (!captainAdded && entry.second <= captainScore) {
            rows.push_back(std::make_shared<WorldRaidBattleResultRecordCellData>(nullptr, captainScore, total));
            captainAdded = true;
        }
        rows.push_back(std::make_shared<WorldRaidBattleResultRecordCellData>(entry.first, entry.second, total));
    }
    // Reached when every hero outscored the captain, or when there are no heroes at all; the
    // result therefore has exactly one captain row and is never empty.
    if (!captainAdded) {
        rows.push_back(std::make_shared<WorldRaidBattleResultRecordCellData>(nullptr, captainScore, total));
    }
    // Numbered only once the order is final, because inserting the captain shifts every row after
    // it by one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetIndex(static_cast<std::int32_t>(i));
    }
    return rows;
}

void WorldRaidBattleResult::Awake()
{
    using UI::Layout::Bind;
    TitleImage = &Bind<UI::Sprite>(*this, "Body/TitleImage");
    TitleScore = &Bind<UI::Label>(*this, "Body/TitleScore");
    TitleRanking = &Bind<UI::Label>(*this, "Body/TitleRanking");
    TitleTryCount = &Bind<UI::Label>(*this, "Body/TitleTryCount");
    Score = &Bind<UI::Label>(*this, "Body/Score");
    Ranking = &Bind<UI::Label>(*this, "Body/Ranking");
    TryCount = &Bind<UI::Label>(*this, "Body/TryCount");
    RankingGrow = &Bind<UI::Label>(*this, "Body/RankingGrow");
    RewardGold = &Bind<UI::Label>(*this, "Body/RewardGold");
    RewardFame = &Bind<UI::Label>(*this, "Body/RewardFame");
    RewardCoin = &Bind<UI::Label>(*this, "Body/RewardCoin");
    m_bestRecordsArea = &Bind<UI::Widget>(*this, "Body/RecordsArea");
    m_recordScrollView = &UI::Layout::BindObject(*this, "Body/RecordsArea/ScrollView");
    m_bestRecordsGrid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/RecordsArea/ScrollView/Grid");
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { Close(); });
}

void WorldRaidBattleResult::FinishBattle()
{
    // Activation comes before the routine starts, as the routine needs a live object to be stepped
    // frame by frame.
    Owner().SetActive(true);
    StartRoutine(prepare());
}

// Runs from showing the view to sending the upload. It does not wait for the reply: the rest of
// the work happens in the callback passed to UploadScore.
Engine::Routine WorldRaidBattleResult::prepare()
{
    // Needed for the first fight only. The area is measured one frame after activation, and the
    // row height follows from its width: 820 / 7.59259 is just over 108 and is cut to 108. Later
    // fights keep this cell size.
    if (!m_bScrollViewInit) {
        co_await Engine::NextFrame();
        const int width = m_bestRecordsArea->Width();
        m_bestRecordsGrid->ResizeCellSize(width, static_cast<std::int32_t>(width / CellAspect),
            static_cast<float>(width), static_cast<float>(m_bestRecordsArea->Height()));
        m_bScrollViewInit = true;
    }
    setTitles();
    // Clears the previous fight's figures so they are not taken for new ones while the upload is
    // pending. After a failed upload, Score and RankingGrow simply stay blank.
    for (UI::Label* label : {Score, Ranking, TryCount, RankingGrow, RewardGold, RewardFame, RewardCoin}) {
        label->SetText("");
    }
    Model::WorldRaidModel& raid = *Model::WorldRaidModel::Instance();
    // Has to be read before UploadScore, because updateRecords reads the same model for the new
    // ranking and shows the difference.
    prevRanking = raid.Ranking();
    // Puts the list back at height 0 in case the last result was left scrolled; x and z stay as
    // they were.
    const Engine::Vector3 at = m_recordScrollView->GetTransform().LocalPosition();
    m_recordScrollView->GetTransform().SetLocalPosition({at.x, 0, at.z});
    // Re-arms Close for this fight; without it a view closed once could not be closed again.
    m_bAlreadyClosed = false;

    WorldRaidBattleModel& battle = WorldRaidBattleModel::Instance();
    const Model::WorldRaidRepeatModel repeat = battle.RepeatModel();
    m_fight = battle.FightSerial();
    // The reply may come after the view is destroyed, so the callback holds a weak reference
    // instead of `this`. The ticket need is copied into the callback for the same reason: the
    // spend must not depend on the view or on later changes to the battle model.
    Engine::WeakRef<WorldRaidBattleResult> self(this);
    raid.UploadScore(battle.AccumulatedDamage(), repeat.TryCount(),
        Model::WorldRaidRepeatModel::RewardRate(repeat.RepeatType()), battle.HeroDescs(),
        [self, need = repeat.NeedTicket()](bool ok, std::int64_t gold, std::int64_t fame, std::int64_t coin) {
            Platform::Log::Info(
                ok ? "WorldRaidBattleResult : the score is counted" : "WorldRaidBattleResult : the upload failed");
            // Outside the view check below, so a counted run is paid for even when nobody is left
            // to see the result.
            if (ok) {
                spendTickets(need);
            }
            if (WorldRaidBattleResult* view = self.Get()) {
                view->updateRecords(ok, gold, fame, coin);
            }
        });
}

void WorldRaidBattleResult::setTitles()
{
    // With no enemy in the battle model the picture keeps the sprite it had.
    if (const WorldRaidDragon* dragon = WorldRaidBattleModel::Instance().GetEnemy()) {
        TitleImage->SetSpriteName(Model::WorldRaid::BtnSpriteName(dragon->DragonType()));
    }
    TitleScore->SetText(titled("WorldRaidScore"));
    TitleRanking->SetText(titled("OptionRanking"));
    TitleTryCount->SetText(titled("WorldRaidTryCount"));
}

// Draws the reply. Each reward falls back to 0 on failure, whatever amounts were passed in, and
// the record list is started in both cases.
void WorldRaidBattleResult::updateRecords(bool ok, std::int64_t gold, std::int64_t fame, std::int64_t coin)
{
    if (ok) {
        const Model::WorldRaidModel& raid = *Model::WorldRaidModel::Instance();
        Score->SetText(RaidTexts::Counter(raid.Score()));
        Ranking->SetText(RaidTexts::Counter(raid.Ranking()));
        TryCount->SetText(RaidTexts::Counter(raid.TryCount()));
        RankingGrow->SetText(RankingGrowText(prevRanking, raid.Ranking()));
    } else {
        Ranking->SetText("-");
        TryCount->SetText("-");
    }
    RewardGold->SetText(RaidTexts::Counter(ok ? gold : 0));
    RewardFame->SetText(RaidTexts::Counter(ok ? fame : 0));
    RewardCoin->SetText(RaidTexts::Counter(ok ? coin : 0));
    StartRoutine(prepareRecordItems());
}

Engine::Routine WorldRaidBattleResult::prepareRecordItems()
{
    WorldRaidBattleModel& battle = WorldRaidBattleModel::Instance();
    // Copied before the first possible suspension, so the routine does not hold on to the battle
    // model's list across frames.
    std::vector<ScoreEntry> sorted;
    for (const auto& entry : battle.GetSortedScores()) {
        sorted.emplace_back(entry.first, entry.second);
    }
    // Rows need the cell size set by prepare. On the path through the upload reply it is already
    // set, so the loop ends at once.
    while (!m_bScrollViewInit) {
        co_await Engine::NextFrame();
    }
    // The grid is reused between fights, so the old rows go first; bounds and data are then
    // refreshed once, after all the new rows are in.
    m_bestRecordsGrid->ClearItem(false);
    for (auto& row : Rows(sorted, battle.AccumulatedCaptinScore(), battle.AccumulatedDamage())) {
        m_bestRecordsGrid->AddItem(row, false);
    }
    m_bestRecordsGrid->UpdateAllCellBound();
    m_bestRecordsGrid->UpdateAllCellData();
    // Only a repeating run closes by itself; otherwise the view waits for the button.
    if (battle.RepeatModel().AutoRepeat()) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->StopSound(SoundType::WorldRaid_BGM);
        }
        co_await Engine::WaitForSeconds(RepeatCloseSeconds);
        Close();
    }
}

void WorldRaidBattleResult::Close()
{
    if (m_bAlreadyClosed) {
        return;
    }
    // Set before calling the screen, so a call coming back into Close from there, or the repeat
    // timer firing after a click, returns at the check above.
    m_bAlreadyClosed = true;
    if (WorldRaid* screen = WorldRaid::Instance()) {
        screen->FinishBattle();
    }
}

} // namespace View
