/*
 * Feeds the badge with tower ranks and times its marker and refresh button. TowerRankingArrived
 * leads to Show, which writes the rank and stamps m_postedTime; the end of the pulse stamps
 * m_updateRankTime, and FixedUpdate compares both stamps with the current time.
 */
#include "services/view/TowerRanking.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "framework/model/Util.h"
#include "services/RankingModel.h"

namespace View {
namespace {

// The marker goes once more than this has passed since the pulse ended.
constexpr std::int64_t MarkerMilliseconds = 4999;

std::int64_t sinceMs(std::int64_t stamp)
{
    return QMModel::Util::TicksSince(stamp);
}

} // namespace

void TowerRanking::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<TowerRanking>(); });
}

void TowerRanking::Start()
{
    sinstance = this;
    // Shown on the tower screen only, so every rank that arrives shows.
    m_bIsShowing = true;
    m_bIsClosing = false;
    Owner().SetActive(false);
    if (Model::RankingModel* model = Model::RankingModel::Instance()) {
        m_arrived = model->TowerRankingArrived.Connect([this](int befRanking) { Show(befRanking); });
    }
    // Comes after the connection, so the answer to the first request finds a listener.
    SetVisible(true);
}

void TowerRanking::OnDestroy()
{
    if (sinstance == this) {
        sinstance = nullptr;
    }
}

void TowerRanking::SetVisible(bool visible)
{
    if (m_bIsClosing) {
        return;
    }
    if (!visible) {
        Owner().SetActive(false);
        return;
    }
    // Without a rank the object stays hidden; Show activates it when the rank arrives.
    if (m_curRanking == -1) {
        Model::RankingModel::GetTowerRanking(true);
        return;
    }
    Owner().SetActive(true);
    // Drawn as disabled at first; FixedUpdate enables it again if the rest is already over.
    setRefreshAllowed(false);
    AppearTween->ResetToBeginning();
    AppearTween->PlayForward();
}

void TowerRanking::Show(int befRanking)
{
    Owner().SetActive(true);
    // Tested before showRank overwrites m_curRanking, so the fade in plays for the first rank and
    // later ranks just pulse.
    if (m_curRanking == -1) {
        AppearTween->ResetToBeginning();
        AppearTween->PlayForward();
    }
    showRank(Model::RankingModel::TowerRanking(), befRanking);
    m_postedTime = QMModel::Util::GetTickCount();
}

void TowerRanking::rankingTweenFinished()
{
    m_needUpdateRank = true;
    m_updateRankTime = QMModel::Util::GetTickCount();
}

void TowerRanking::FixedUpdate()
{
    // At 4,999 ms the marker stays, at 5,000 it goes. clearMarker also drops the flag, so this
    // runs once per pulse.
    if (m_needUpdateRank && sinceMs(m_updateRankTime) > MarkerMilliseconds) {
        clearMarker();
    }
    if (sinceMs(m_postedTime) >= AutoRefreshThreshold) {
        // Stamped before posting, or the following steps would post again while the answer is on
        // its way.
        m_postedTime = QMModel::Util::GetTickCount();
        Model::RankingModel::PostTowerRanking(true);
    } else if (sinceMs(m_postedTime) >= RefreshThreshould) {
        setRefreshAllowed(true);
    }
}

void TowerRanking::Refresh()
{
    if (sinceMs(m_postedTime) >= RefreshThreshould) {
        Model::RankingModel::PostTowerRanking(true);
        return;
    }
    const std::int64_t left = m_postedTime + RefreshThreshould - QMModel::Util::GetTickCount();
    // Whole minutes plus one: 90,000 ms left gives 1 + 1 = 2, and 30,000 ms gives 0 + 1 = 1, so
    // the last minute does not read 0.
    refusedRefresh(static_cast<int>(left / 60'000) + 1);
}

} // namespace View
