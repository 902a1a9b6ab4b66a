#pragma once

#include <cstdint>
#include <stdexcept>

#include "framework/link/LinkSlot.h"

namespace Model {

// What the land record needs of the heroes: a store class's build time, from its default store row.
class IHeroRecordsLink {
public:
    virtual float DefaultBuildTime(std::int32_t storeType) = 0;

protected:
    ~IHeroRecordsLink() = default;
};

class NullHeroRecordsLink final : public IHeroRecordsLink, QMModel::NullLink {
public:
    NullHeroRecordsLink()
        : NullLink("The heroes' layer")
    {
    }
    // There is no build time to guess: a store bought without the store rows would be wrong forever.
    float DefaultBuildTime(std::int32_t) override
    {
        Absent();
        throw std::logic_error("The store tables are not loaded");
    }
};

inline QMModel::LinkSlot<IHeroRecordsLink, NullHeroRecordsLink> HeroRecordsLink{"data.IHeroRecordsLink"};

} // namespace Model
