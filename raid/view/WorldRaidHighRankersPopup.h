#pragma once

#include <memory>
#include <string>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "raid/record/WorldRaidRanking.h"
#include "shell/popup/PopupBase.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class WorldRaidHighRankersPopupCellData final : public QMViewController::IReuseCellData {
public:
    explicit WorldRaidHighRankersPopupCellData(Model::WorldRaidRanking& ranking)
        : m_ranking(ranking)
    {
    }
    std::string NickName() const;
    std::string Score() const;
    Model::WorldRaidRanking& Ranking() const { return m_ranking; }

private:
    Model::WorldRaidRanking& m_ranking;
};

// A ranker's row: rank, nickname and score, and the button to the heroes that ranker fought with.
class WorldRaidHighRankersPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    // A ranker's heroes are being fetched or shown: one at a time for every row.
    static inline bool isRequesting = false;

    UI::Label* NickName = nullptr;
    UI::Label* Score = nullptr;

    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void Clear() override { m_data.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void ShowHeros();

protected:
    void Awake() override;

private:
    std::shared_ptr<WorldRaidHighRankersPopupCellData> m_data;
};

// The best players of a raid, best first.
class WorldRaidHighRankersPopup final : public PopupBase {
public:
    static constexpr const char* CellPath = "Prefab/Cell/WorldRaidHighRankersPopupCell";

    static void RegisterTemplate();
    // Keeps the list (the raid client's, which may refill it) and opens the popup.
    static void Show(Model::WorldRaidRanking& ranking);

    Engine::GameObject* NoRanking = nullptr;
    QMViewController::UIReuseGrid* ItemGrid = nullptr;

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    void prepareItems();

    static inline Model::WorldRaidRanking* m_ranking = nullptr;
};

} // namespace View
