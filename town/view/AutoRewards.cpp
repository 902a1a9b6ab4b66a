#include "town/view/AutoRewards.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "shell/view/WidgetKit.h"
#include "town/AutoRewardsModel.h"
#include "town/view/AutoRewardPopup.h"
#include "town/view/OfflineRewardPopup.h"

namespace View {
namespace {

using WidgetKit::Picture;
using WidgetKit::Placed;

// With the town panels: over the town, under every popup.
constexpr int ButtonsRenderOrder = 2900;
// A row under the town's top buttons, from the right edge.
constexpr float RowY = -178;
constexpr UI::Colour Caption{1, 0.97f, 0.88f, 1};
constexpr UI::Colour CaptionShadow{0.17f, 0.11f, 0.05f, 0.9f};

Engine::GameObject& rewardButton(Engine::GameObject& parent, const std::string& name, float x, const std::string& icon,
    const std::string& captionKey, std::function<void()> onClick)
{
    Engine::GameObject& object = Placed(parent, name, x, 0);
    Picture(object, "ui_main_button", 96, 96, 1);
    Picture(Placed(object, "Icon", 0, 4), icon, 64, 64, 2);
    WidgetKit::Text(Placed(object, "CaptionShadow", 0, -44), captionKey, 18, CaptionShadow, 3);
    WidgetKit::Text(Placed(object, "Caption", 0, -42), captionKey, 18, Caption, 4);
    object.AddComponent<QMViewController::QMButton>().AddOnClick(std::move(onClick));
    object.SetActive(false);
    return object;
}

} // namespace

void AutoRewards::Build(Engine::Scene& scene)
{
    OfflineRewardPopup::RegisterPrefab();
    AutoRewardPopup::RegisterPrefab();
    Engine::GameObject& root = scene.CreateObject("AutoRewards");
    root.AddComponent<UI::Panel>().SetRenderOrder(ButtonsRenderOrder);
    auto& rewards = root.AddComponent<AutoRewards>();
    Engine::GameObject& row = WidgetKit::Anchored(root, "RewardButtons", UI::Anchor::Side::TopRight, 0, RowY);
    rewards.OfflineRewardButton = &rewardButton(row, "OfflineRewardButton", -58, "ui_icon_offline", "TownOfflineReward",
        [&rewards] { rewards.ApplyOfflineReward(); });
    rewards.AutoRewardButton = &rewardButton(
        row, "AutoRewardButton", -150, "ui_icon_gift", "TownAutoReward", [&rewards] { rewards.GetRewards(); });
}

void AutoRewards::GetRewards()
{
    Model::AutoRewardsModel::Instance().GetRewards();
}

void AutoRewards::ApplyOfflineReward()
{
    // The button goes at once, so a second tap in the same frame finds nothing to press.
    OfflineRewardButton->SetActive(false);
    Model::AutoRewardsModel::Instance().ApplyOfflineReward();
}

void AutoRewards::LateUpdate()
{
    const Model::AutoRewardsModel& model = Model::AutoRewardsModel::Instance();
    if (OfflineRewardButton->ActiveSelf() != model.OfflineRewardButtonShown()) {
        OfflineRewardButton->SetActive(model.OfflineRewardButtonShown());
    }
    if (AutoRewardButton->ActiveSelf() != model.AutoRewardButtonShown()) {
        AutoRewardButton->SetActive(model.AutoRewardButtonShown());
    }
}

} // namespace View
