/*
 * Draws one row of a reusing scroll list from an achievement kind's number and takes the reward
 * when its button is pressed. Awake looks the child widgets up once; the list then hands in a data
 * object, which is stored and drawn, so one cell can serve different kinds in turn. The texts,
 * picture, counter and goal are read from the achievement model at each draw, and the cell itself
 * keeps no more than its data. Taking a reward raises the level in the model, after which the row
 * is drawn again.
 */
#include "services/achievement/AchievementCell.h"

#include <algorithm>

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "platform/text/StringFormat.h"
#include "services/achievement/AchievementCellData.h"
#include "services/achievement/AchievementModel.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

// LateUpdate refreshes the rows of these two kinds. The numbers have to agree with the cases of
// AchievementModel::getTargetValue, where 2 reads HowManyKillsHero and 3 reads the play time in
// seconds.
constexpr int FallenHeroesKind = 2;
constexpr int PlayTimeKind = 3;
// The fill sits inside the frame's rim.
constexpr int BarRim = 6;

Model::AchievementModel& model()
{
    return Model::AchievementModel::Instance();
}

} // namespace

void AchievementCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<AchievementCell>();
    });
}

void AchievementCell::Awake()
{
    using UI::Layout::Bind;
    ProgressBarFrame = &Bind<UI::Sprite>(*this, "Row/ProgressBarFrame");
    ProgressBar = &Bind<UI::Sprite>(*this, "Row/ProgressBar");
    Image = &Bind<UI::Sprite>(*this, "Row/Image");
    RewardType = &Bind<UI::Sprite>(*this, "Row/RewardType");
    Title = &Bind<UI::Label>(*this, "Row/Title");
    Desc = &Bind<UI::Label>(*this, "Row/Desc");
    Progress = &Bind<UI::Label>(*this, "Row/Progress");
    Reward = &Bind<UI::Label>(*this, "Row/Reward");
    Goal = &Bind<UI::Label>(*this, "Row/Goal");
    m_Button = &Bind<QMViewController::QMButton>(*this, "Row/TakeButton");
    m_Button->AddOnClick([this] { btnGetReward(); });
}

QMViewController::IReuseCellData* AchievementCell::Data() const
{
    return m_data.get();
}

void AchievementCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another type casts to null, and UpdateData then returns early with the widgets left
    // as they were.
    m_data = std::dynamic_pointer_cast<AchievementCellData>(data);
    UpdateData();
}

void AchievementCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    const int kind = m_data->m_index;
    Title->SetText(model().AchievementTitleString(kind));
    Desc->SetText(model().AchievementDescString(kind));
    Goal->SetText(model().AchievementConditionDescString(kind));
    Image->SetSpriteName(Model::AchievementModel::ImageName(kind));
    Reward->SetText(model().RewardString(kind));
    const int rewardType = model().getRewardType(kind);
    // The model gives -1 once the kind is finished, which hides the reward icon.
    RewardType->Owner().SetActive(rewardType == 0 || rewardType == 1);
    if (rewardType == 0 || rewardType == 1) {
        RewardType->SetSpriteName(rewardType == 0 ? "ui_main_4" : "ui_main_5");
        RewardType->MakePixelPerfect();
    }
    updateCondition();
}

void AchievementCell::updateCondition()
{
    const int kind = m_data->m_index;
    const auto [counter, goal] = model().getCondition(kind);
    Progress->SetText(Platform::StringFormat::Format(
        "{0}/{1}", {static_cast<std::int32_t>(counter), static_cast<long long>(goal)}));
    const double ratio = model().Ratio(kind);
    // Every level taken leaves nothing to take, whatever the bar shows.
    m_Button->SetEnable(ratio >= 1 && !model().AllTaken(kind));
    // A ratio of 0.5 on a frame 200 wide gives 100 - 6 = 94. An empty bar gives -6, which the next
    // line raises to 0.
    const int width = static_cast<int>(ratio * ProgressBarFrame->Width()) - BarRim;
    ProgressBar->SetWidth(std::max(0, width));
}

void AchievementCell::LateUpdate()
{
    // updateCondition reads m_data unchecked, so a cleared cell has to be stopped here.
    if (m_data && (m_data->m_index == FallenHeroesKind || m_data->m_index == PlayTimeKind)) {
        updateCondition();
    }
}

void AchievementCell::btnGetReward()
{
    // The model tests the goal again at the press, so an enabled button drawn earlier is not
    // enough to be paid.
    if (!m_data || !model().tryGetReward(m_data->m_index)) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Upgrade);
    }
    EffectManager::MakeEffect(Model::EffectType::Rewards, &Image->Owner().GetTransform());
    // The kind now stands at its next level, so the goal, reward and button all have to be drawn
    // anew.
    UpdateData();
}

} // namespace View
