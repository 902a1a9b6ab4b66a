#pragma once

#include <memory>
#include <string>

#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

class AchievementCellData;

// One achievement kind's row: its picture and texts, its bar towards the current level's goal, the reward, and the
// button that takes it.
class AchievementCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static void RegisterTemplate(const std::string& path);

    UI::Sprite* ProgressBarFrame = nullptr;
    UI::Sprite* ProgressBar = nullptr;
    UI::Sprite* Image = nullptr;
    UI::Sprite* RewardType = nullptr;
    UI::Label* Title = nullptr;
    UI::Label* Desc = nullptr;
    UI::Label* Progress = nullptr;
    UI::Label* Reward = nullptr;
    UI::Label* Goal = nullptr;
    QMViewController::QMButton* m_Button = nullptr;

    QMViewController::IReuseCellData* Data() const override;
    void Clear() override { m_data.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    // The take button.
    void btnGetReward();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void updateCondition();

    std::shared_ptr<AchievementCellData> m_data;
};

} // namespace View
