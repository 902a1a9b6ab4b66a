#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/view/UIReuseScrollViewCell.h"
#include "services/DailyMission.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace Model {
class DailyMissionPopupCellData;
}

namespace View {

// One mission's row: its title with the goal, the progress, the reward and whether it may be taken.
class DailyMissionPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static void RegisterTemplate(const std::string& path);

    UI::Sprite* BG = nullptr;
    UI::Label* Title = nullptr;
    UI::Label* Progress = nullptr;
    UI::Label* Amount = nullptr;
    Engine::GameObject* Taken = nullptr;
    Engine::GameObject* CanTake = nullptr;
    Engine::GameObject* CanNotTake = nullptr;

    // Shows a mission without a list: the popup's total mission.
    void Show(const Model::DailyMission& mission);
    const Model::DailyMission* Mission() const;

    QMViewController::IReuseCellData* Data() const override;
    void Clear() override { }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    // The take button.
    void TakeReward();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void updateState();

    std::array<Engine::GameObject*, 4> m_rewardIcons{};
    std::shared_ptr<Model::DailyMissionPopupCellData> m_data;
};

} // namespace View
