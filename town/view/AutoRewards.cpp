/*
 * Wires the town's two reward buttons to the rewards model, and the model's results to popups. A
 * press calls into the model; the model answers through its signals, and the handlers connected in
 * Awake open the matching popup with what was paid or granted. Visibility goes the other way:
 * LateUpdate copies it from the model. Build has to register the templates before it loads the
 * buttons' prefab.
 */
#include "town/view/AutoRewards.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "town/AutoRewardsModel.h"
#include "town/view/AutoRewardPopup.h"
#include "town/view/OfflineRewardPopup.h"

namespace View {
namespace {

// With the town panels: over the town, under every popup.
constexpr int ButtonsRenderOrder = 2900;

} // namespace

void AutoRewards::RegisterTemplate()
{
    OfflineRewardPopup::RegisterPrefab();
    AutoRewardPopup::RegisterPrefab();
    Layout::Register(ButtonsPath, [](Engine::GameObject& root) { root.AddComponent<AutoRewards>(); });
}

void AutoRewards::Build(Engine::Scene& scene)
{
    RegisterTemplate();
    Engine::GameObject& layer = scene.CreateObject("AutoRewards");
    layer.AddComponent<UI::Panel>().SetRenderOrder(ButtonsRenderOrder);
    Engine::Resources::LoadPrefab(ButtonsPath)->Instantiate(&layer.GetTransform());
}

void AutoRewards::Awake()
{
    // Both buttons are objects apart from this component's own, so hiding them does not stop the
    // LateUpdate that shows them again.
    OfflineRewardButton = &UI::Layout::BindObject(*this, "OfflineRewardButton");
    AutoRewardButton = &UI::Layout::BindObject(*this, "AutoRewardButton");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "OfflineRewardButton").AddOnClick([this] {
        ApplyOfflineReward();
    });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "AutoRewardButton").AddOnClick([this] { GetRewards(); });
    Model::AutoRewardsModel& model = Model::AutoRewardsModel::Instance();
    m_offlinePaid = model.OfflineRewardPaid.Connect(
        [](std::int64_t gold, std::int64_t fame) { OfflineRewardPopup::Show(gold, fame); });
    m_rewardGranted = model.AutoRewardGranted.Connect([](const std::string& text) { AutoRewardPopup::Show(text); });
}

void AutoRewards::GetRewards()
{
    Model::AutoRewardsModel::Instance().GetRewards();
}

void AutoRewards::ApplyOfflineReward()
{
    // The button goes at once, so a second tap in the same frame finds nothing to press.
    OfflineRewardButton->SetActive(false);
    // Should the model still report the button as shown after this call, the next LateUpdate turns
    // it back on.
    Model::AutoRewardsModel::Instance().ApplyOfflineReward();
}

void AutoRewards::LateUpdate()
{
    const Model::AutoRewardsModel& model = Model::AutoRewardsModel::Instance();
    // SetActive is called when the state differs, not on every frame.
    if (OfflineRewardButton->ActiveSelf() != model.OfflineRewardButtonShown()) {
        OfflineRewardButton->SetActive(model.OfflineRewardButtonShown());
    }
    if (AutoRewardButton->ActiveSelf() != model.AutoRewardButtonShown()) {
        AutoRewardButton->SetActive(model.AutoRewardButtonShown());
    }
}

} // namespace View
