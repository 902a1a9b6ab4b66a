#pragma once

#include "framework/link/LinkSlot.h"

namespace View {

// The online services' dungeon-ranking badge, which the laboratory hides while it is open.
class IHeroServicesLink {
public:
    // DungeonRanking.Visible.
    virtual void ShowDungeonRanking(bool visible) = 0;

protected:
    ~IHeroServicesLink() = default;
};

class NullHeroServicesLink final : public IHeroServicesLink, QMModel::NullLink {
public:
    NullHeroServicesLink()
        : NullLink("The ranking service")
    {
    }
    void ShowDungeonRanking(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IHeroServicesLink, NullHeroServicesLink> HeroServicesLink{"heroes.IHeroServicesLink"};

} // namespace View
