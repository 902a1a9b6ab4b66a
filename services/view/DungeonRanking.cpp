/*
 * Keeps a rank badge on its own panel and posts the score again, by clock or on request. Start
 * hides the badge and listens for ranks; each arrival runs Show, which paints the rank and
 * restarts the refresh clock that FixedUpdate advances.
 */
#include "services/view/DungeonRanking.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenScale.h"
#include "framework/link/IFrameworkTowerLink.h"
#include "services/RankingModel.h"

namespace View {
namespace {

// Over the town's controls, under the popups.
constexpr int BadgeRenderOrder = 2900;

} // namespace

void DungeonRanking::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<DungeonRanking>(); });
}

void DungeonRanking::Build(Engine::Scene& scene)
{
    RegisterPrefab();
    Engine::GameObject& panel = scene.CreateObject("DungeonRankingPanel");
    panel.AddComponent<UI::Panel>().SetRenderOrder(BadgeRenderOrder);
    Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(&panel.GetTransform());
}

void DungeonRanking::Visible(bool visible)
{
    if (sinstance != nullptr && sinstance->m_bIsShowing) {
        sinstance->Owner().SetActive(visible);
    }
}

void DungeonRanking::SetVisible(bool visible)
{
    if (!m_bIsClosing) {
        Owner().SetActive(visible);
    }
}

void DungeonRanking::Start()
{
    sinstance = this;
    m_bIsShowing = false;
    m_bIsClosing = false;
    Owner().SetActive(false);
    if (Model::RankingModel* model = Model::RankingModel::Instance()) {
        m_arrived = model->DungeonRankingArrived.Connect([this](int befRanking) { Show(befRanking); });
    }
}

void DungeonRanking::OnDestroy()
{
    if (sinstance == this) {
        sinstance = nullptr;
    }
}

void DungeonRanking::Show(int befRanking)
{
    if (m_bIsClosing) {
        return;
    }
    // Under the tower the object is not switched on, but m_bIsShowing is still set below, so a
    // later Visible(true) brings the badge up with this rank.
    if (!QMModel::FrameworkTowerLink->IsTowerShowing()) {
        Owner().SetActive(true);
    }
    m_bIsShowing = true;
    showRank(Model::RankingModel::DungeonRanking(), befRanking);
    m_postedTime = 0;
}

void DungeonRanking::rankingTweenFinished()
{
    // The marker's time counts from the end of the tween, not from the rank's arrival.
    m_needUpdateRank = true;
    m_updateRankTime = 0;
}

void DungeonRanking::FixedUpdate()
{
    const double step = Engine::Time::DeltaTime();
    if (m_needUpdateRank) {
        m_updateRankTime += step;
        if (m_updateRankTime >= MarkerSeconds) {
            clearMarker();
        }
    }
    m_postedTime += step;
    // The longer threshold is tested first because 3600 s also passes the 600 s test. Zeroing the
    // clock keeps the next step from posting again.
    if (m_postedTime >= AutoRefreshThreshold) {
        m_postedTime = 0;
        Model::RankingModel::PostDungeonRanking(true);
    } else if (m_postedTime >= RefreshThreshould) {
        setRefreshAllowed(true);
    }
}

void DungeonRanking::Refresh()
{
    if (m_postedTime >= RefreshThreshould) {
        Model::RankingModel::PostDungeonRanking(true);
        return;
    }
    // The wait is told in minutes, with one added so that the last seconds do not read 0: at 90 s,
    // 510 s remain, 8.5 is cut to 8 and 9 is passed on.
    refusedRefresh(static_cast<int>((RefreshThreshould - m_postedTime) / 60) + 1);
}

} // namespace View
