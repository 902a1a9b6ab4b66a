#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Widget;
} // namespace UI
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class WorldRaidRewardInfoCellData final : public QMViewController::IReuseCellData {
public:
    void SetData(std::string condition, std::string reward)
    {
        Condition = std::move(condition);
        Reward = std::move(reward);
    }
    std::string Condition;
    std::string Reward;
};

// A row of the reward tables: the rank or try range, and what it pays.
class WorldRaidRewardInfoCell final : public QMViewController::UIReuseScrollViewCell {
public:
    UI::Label* Condition = nullptr;
    UI::Label* Reward = nullptr;

    QMViewController::IReuseCellData* Data() const override { return m_cellData.get(); }
    void Clear() override { m_cellData.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<WorldRaidRewardInfoCellData> m_cellData;
};

// The raids' ranking rewards and try rewards, each row with the range of ranks or tries it covers.
class WorldRaidRewardInfoPopup final : public PopupBase {
public:
    static constexpr const char* CellPath = "Prefab/Cell/WorldRaidRewardInfoCell";

    static void RegisterTemplate();
    // The rows' ranges of the ranking keys in ascending order, and of the try keys in descending order.
    static std::vector<std::string> RankingConditions(const std::vector<std::string>& ascendingKeys);
    static std::vector<std::string> TryConditions(const std::vector<std::string>& descendingKeys);
    // ": " and the reward object's description on one line: lines joined by ", ", each " : " a space.
    static std::string RewardText(const std::string& description);

    UI::Widget* RankingPanel = nullptr;
    UI::Widget* TryPanel = nullptr;

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    Engine::Routine prepare();
    void prepareRankingRewards();
    void prepareTryRewards();

    QMViewController::UIReuseGrid* m_rankingGrid = nullptr;
    QMViewController::UIReuseGrid* m_tryGrid = nullptr;
};

} // namespace View
