/*
 * Copies the wallet's four amounts from the common status to their labels and passes level-clear
 * gems on to their flight. LateUpdate drives UpdateResource by a timer, and a road upgrade calls
 * it directly, so the new amounts do not wait for the next turn. Each label has its last written
 * value beside it, which rewrite compares and updates.
 */
#include "town/panel/ResourcePanel.h"

#include "data/CommonStatus.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupManager.h"
#include "town/RoadModel.h"
#include "town/link/ITownBattleLink.h"
#include "town/link/ITownShopLink.h"
#include "town/panel/HeroHappinessIndicator.h"
#include "town/panel/TutorialSteps.h"

namespace View {
namespace {

// A point of the root space in the space of `transform`.
Engine::Vector3 toLocal(const Engine::Transform& transform, const Engine::Vector3& point)
{
    const Engine::Vector3 origin = transform.Position();
    const Engine::Vector3 scale = transform.LossyScale();
    // Only the offset and scale are undone, not a rotation. With the origin at 10 and a scale of
    // 0.5, a point at 110 becomes (110 - 10) / 0.5 = 200. A zero scale leaves the difference
    // undivided, and z is not scaled at all.
    auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
    return {divide(point.x - origin.x, scale.x), divide(point.y - origin.y, scale.y), point.z - origin.z};
}

} // namespace

void ResourcePanel::Start()
{
    m_instance = this;
    m_roadUpgraded = Model::RoadModel::Instance().RoadUpgraded.Connect([this] { UpdateResource(); });
}

void ResourcePanel::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void ResourcePanel::LateUpdate()
{
    updateTiming += Engine::Time::DeltaTime();
    // With frames of 0.03 s the fourth one, at 0.12 s, refreshes; the excess is dropped.
    if (updateTiming > RefreshSeconds) {
        UpdateResource();
        updateTiming = 0;
    }
}

void ResourcePanel::rewrite(UI::Label* label, std::int64_t value, std::int64_t& before)
{
    // The last values start at -1, so an amount of 0 is still written the first time. Without a
    // label the last value stays as it was, so a label bound later is filled on the next refresh.
    if (value == before || label == nullptr) {
        return;
    }
    label->SetText(Platform::StringFormat::Format(CounterFormat, {value}));
    before = value;
}

void ResourcePanel::UpdateResource()
{
    const Model::CommonStatus& status = Model::CommonStatus::Instance();
    rewrite(GoldLabel, status.Gold.Value(), befGold);
    rewrite(FameLabel, status.Fame.Value(), befFame);
    rewrite(MagicStoneLabel, status.MagicStone.Value(), befGem);
    rewrite(SoulStoneLabel, status.SoulStone.Value(), befSoul);
    if (DecorationPointIndicator != nullptr) {
        DecorationPointIndicator->updateLabel();
    }
}

void ResourcePanel::NotiNotEnoughIfNeeded(bool show)
{
    if (DecorationPointIndicator != nullptr) {
        DecorationPointIndicator->NotiNotEnoughIfNeeded(show);
    }
}

void ResourcePanel::ThrowMagicStones(int, std::vector<Engine::GameObject*>& items)
{
    // The engine copies no objects, so each gem moves under the panel instead: the same picture at the same
    // place on screen and the same scale, which is all the copy was for.
    for (Engine::GameObject*& gem : items) {
        if (gem == nullptr) {
            continue;
        }
        Engine::Transform& transform = gem->GetTransform();
        // The place and scale are read before the change of parent and written back after it,
        // since both are relative to the parent.
        const Engine::Vector3 local = toLocal(GetTransform(), transform.Position());
        const Engine::Vector3 scale = transform.LocalScale();
        transform.SetParent(&GetTransform());
        transform.SetLocalPosition(local);
        transform.SetLocalScale(scale);
        if (auto* tween = gem->GetComponent<UI::TweenPosition>()) {
            // A position tween still running would pull the gem against its flight.
            tween->SetEnabled(false);
        }
    }
    // The target is in this panel's space, the same space the gems were just moved into. Without
    // an icon they fly to the panel's origin.
    const Engine::Vector3 destination = MagicStonIcon != nullptr
        ? toLocal(GetTransform(), MagicStonIcon->GetTransform().Position())
        : Engine::Vector3{};
    // The flights start only after every gem has been moved.
    for (Engine::GameObject* gem : items) {
        if (gem != nullptr) {
            Model::TownBattleLink->ThrownGemSetDest(*gem, destination);
        }
    }
}

void ResourcePanel::openGoodsInfo()
{
    // All four wallet buttons end here; they stay silent while the shop is open or the tutorial
    // unfinished.
    const bool shopOpen = Model::TownShopLink->IsShopOpen();
    if (shopOpen || Model::CommonStatus::Instance().TutorialState() != Model::CommonStatus::TutorialFinishedState) {
        return;
    }
    PopupManager::instance().CreatePopup(PopupEnums::PopupType::GoodsInfoPopup, PopupEnums::PopupAddType::Overlap);
}

} // namespace View
