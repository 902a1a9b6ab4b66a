#pragma once

#include "dungeon/view/DungeonDecoItem.h"

namespace View {

// The gold bonus: every N-th counted touch of the field (N by level: 5, 4, 3) pays five touches' gold at once.
class GoldBonusDeco : public DungeonDecoItem {
public:
    static constexpr int CoinsShown = 3;

    GoldBonusDeco()
        : DungeonDecoItem(Items::GoldBonus)
    {
    }

    static GoldBonusDeco* Instance() { return static_cast<GoldBonusDeco*>(Find(Items::GoldBonus)); }

    void TouchGold();

protected:
    // Hears every counted touch of the field.
    void Start() override;

private:
    QMModel::Connection m_touches;
    int m_curTouchCount = 0;
};

} // namespace View
