#pragma once

#include "framework/link/Signal.h"
#include "services/view/RankingBadge.h"

namespace Engine {
class Scene;
}

namespace View {

// The dungeon rank badge over the town. Its clocks are physics-step seconds that count only while it shows:
// a refresh is allowed 600 s after the last shown rank, and at 3600 s it posts the score again by itself.
class DungeonRanking final : public RankingBadge {
public:
    static constexpr const char* PrefabPath = "Prefab/UI/DungeonRanking";
    static constexpr float RefreshThreshould = 600;
    static constexpr float AutoRefreshThreshold = 3600;

    static void RegisterPrefab();
    // The badge of the town scene, on a panel over the town's controls.
    static void Build(Engine::Scene& scene);
    static DungeonRanking* Instance() { return sinstance; }
    // Shows or hides the badge under views that cover the town, once a rank has been shown.
    static void Visible(bool visible);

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

    inline static DungeonRanking* sinstance = nullptr;
    // Seconds summed step by step; double, so that 9000 steps of 0.02 s still read 180 s, not a hair more.
    double m_updateRankTime = 0;
    double m_postedTime = 0;
    QMModel::Connection m_arrived;
};

} // namespace View
