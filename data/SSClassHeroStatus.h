#pragma once

#include <cstdint>

#include "data/StoreType.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/Status.h"

namespace Model {

// One SS-class hero: whether it is open and its level. Loaded with the local version of the record that
// holds it; it is saved from local version 5 on.
class SSClassHeroStatus final : public QMModel::Status {
public:
    static constexpr std::int32_t FirstSavedVersion = 5;

    void Initialize() override { Reset(); }
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    bool IsOpened() const { return IsOpen.Value() == 1; }
    void Open() { IsOpen.SetValue(1); }

    // Set when the record is made; not saved.
    StoreType Class = StoreType::SSClassStart;
    QMModel::SecValueInt32 IsOpen;
    QMModel::SecValueInt32 Level;

    static const FieldTable<SSClassHeroStatus> Fields;
};

} // namespace Model
