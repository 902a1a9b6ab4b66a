#pragma once

#include <cstdint>

#include "data/DungeonDecoStatus.h"
#include "dungeon/EffectType.h"
#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace UI {
class Sprite;
}

namespace View {

// The shape every dungeon item's view shares: it shows its picture exactly while the item is placed, reads the
// effect of the item's level, and works only while the player is in the town (in the tower and the raid the timed
// items pause, their timers kept). The view of an item is found by the item's number; the three turrets share one.
class DungeonDecoItem : public Engine::Component {
public:
    using Items = Model::DungeonDecoStatus::Items;

    UI::Sprite* ItemImage = nullptr;
    bool m_bActive = false;

    // The started view of an item, or none.
    static DungeonDecoItem* Find(Items item);

    // Reads the item's placement again (`item` tells which turret).
    virtual void Purchased(Items item);
    Items Item() const { return m_item; }

protected:
    explicit DungeonDecoItem(Items item)
        : m_item(item)
    {
    }

    void Start() override;
    void OnDestroy() override;

    // The effect of the item's saved level.
    std::int32_t Effect() const;
    static bool InTown();
    // An effect at the item's picture.
    void MakeEffectAtItem(Model::EffectType type) const;

private:
    const Items m_item;
    QMModel::Connection m_placed;
};

} // namespace View
