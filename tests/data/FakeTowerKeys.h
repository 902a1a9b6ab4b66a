#pragma once

#include <cstdint>

#include "data/link/ITowerRecordsLink.h"

namespace TestData {

// The battle tower's key rule, as a test sets it, installed for its own lifetime. The game has no tower yet, so
// this is how the record's and the dungeon's part of a key drop are tested before it comes.
class FakeTowerKeys final : public Model::ITowerRecordsLink {
public:
    FakeTowerKeys(std::int32_t maxKeys, float delay)
        : maxKeys(maxKeys)
        , delay(delay)
    {
    }

    std::int32_t maxKeys;
    float delay;

    std::int32_t MaxKeyQuantity() override { return maxKeys; }
    float KeyGetDelayTime() override { return delay; }

private:
    QMModel::LinkUse<Model::ITowerRecordsLink, Model::NullTowerRecordsLink> m_use{Model::TowerRecordsLink, *this};
};

} // namespace TestData
