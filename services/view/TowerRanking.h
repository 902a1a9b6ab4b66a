#pragma once

#include <cstdint>

#include "framework/link/Signal.h"
#include "services/view/RankingBadge.h"

namespace View {

// The tower rank badge of the tower screen. Its clocks are wall-clock milliseconds, so they also run while it is
// hidden: a refresh is allowed 600,000 ms after the last shown rank, and at 3,600,000 ms it posts the floor
// again by itself. It asks for its first rank when it is first shown.
class TowerRanking final : public RankingBadge {
public:
    static constexpr const char* PrefabPath = "Prefab/UI/TowerRanking";
    static constexpr std::int64_t RefreshThreshould = 600'000;
    static constexpr std::int64_t AutoRefreshThreshold = 3'600'000;

    static void RegisterPrefab();
    static TowerRanking* Instance() { return sinstance; }

    void SetVisible(bool visible);
    // Shows the stored rank, with its change since befRanking.
    void Show(int befRanking);
    void Refresh() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void rankingTweenFinished() override;

    inline static TowerRanking* sinstance = nullptr;
    std::int64_t m_updateRankTime = 0;
    std::int64_t m_postedTime = 0;
    QMModel::Connection m_arrived;
};

} // namespace View
