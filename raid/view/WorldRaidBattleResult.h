#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
class Widget;
} // namespace UI
namespace QMViewController {
class UIReuseGrid;
}
namespace Model {
class HeroStatHolder;
}

namespace View {

// A row of the fight's records: a hero kind and its score, or the captain's (no holder).
class WorldRaidBattleResultRecordCellData final : public QMViewController::IReuseCellData {
public:
    WorldRaidBattleResultRecordCellData(
        std::shared_ptr<const Model::HeroStatHolder> target, std::int64_t score, std::int64_t total)
        : m_target(std::move(target))
        , m_score(score)
        , m_total(total)
    {
    }
    // "Captain", the SS-class hero's name, or the store's (as "Unique ..." for a unique hero).
    std::string Name() const;
    // The score and its share of the fight's total; a total of 0 gives every row 0.00 %.
    std::string Record() const;
    bool IsCaptain() const { return m_target == nullptr; }
    std::int64_t Score() const { return m_score; }

private:
    std::shared_ptr<const Model::HeroStatHolder> m_target;
    std::int64_t m_score;
    std::int64_t m_total;
};

class WorldRaidBattleResultRecordCell final : public QMViewController::UIReuseScrollViewCell {
public:
    UI::Label* Name = nullptr;
    UI::Label* Record = nullptr;

    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void Clear() override { m_data.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<WorldRaidBattleResultRecordCellData> m_data;
    bool m_bNeedUpdateCollider = true;
};

// The end of a raid fight: the upload of the score, then the new score, ranking, tries and ranking gain, what the
// upload paid, and every hero kind's score with the captain's. The run's tickets are spent only after a
// successful upload; a repeated run closes itself 3 s after the records show.
class WorldRaidBattleResult final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaidBattleResult";
    static constexpr const char* CellPath = "Prefab/Cell/WorldRaidBattleResultRecordCell";
    static constexpr float RepeatCloseSeconds = 3;
    // The record rows' height to width.
    static constexpr double CellAspect = 7.59259;

    static void RegisterTemplate();
    // "(▲n)" of the ranking before and after the upload; empty when there was no ranking before.
    static std::string RankingGrowText(std::int32_t before, std::int32_t after);
    // The rows in order: every hero entry (sorted, highest first), with the captain's just before the first
    // that does not score above it, else last.
    using ScoreEntry = std::pair<std::shared_ptr<const Model::HeroStatHolder>, std::int64_t>;
    static std::vector<std::shared_ptr<WorldRaidBattleResultRecordCellData>> Rows(
        const std::vector<ScoreEntry>& sorted, std::int64_t captainScore, std::int64_t total);

    UI::Sprite* TitleImage = nullptr;
    UI::Label* TitleScore = nullptr;
    UI::Label* TitleRanking = nullptr;
    UI::Label* TitleTryCount = nullptr;
    UI::Label* Score = nullptr;
    UI::Label* Ranking = nullptr;
    UI::Label* TryCount = nullptr;
    UI::Label* RankingGrow = nullptr;
    UI::Label* RewardGold = nullptr;
    UI::Label* RewardFame = nullptr;
    UI::Label* RewardCoin = nullptr;

    void FinishBattle();
    // Also the close button's; only the first after each FinishBattle counts.
    void Close();

protected:
    void Awake() override;

private:
    void setTitles();
    void updateRecords(bool ok, std::int64_t gold, std::int64_t fame, std::int64_t coin);
    Engine::Routine prepare();
    Engine::Routine prepareRecordItems();

    QMViewController::UIReuseGrid* m_bestRecordsGrid = nullptr;
    UI::Widget* m_bestRecordsArea = nullptr;
    Engine::GameObject* m_recordScrollView = nullptr;
    bool m_bScrollViewInit = false;
    bool m_bAlreadyClosed = false;
    std::int32_t prevRanking = -1;
    // The fight whose result this is, as the upload's reply finds it.
    std::uint64_t m_fight = 0;
};

} // namespace View
