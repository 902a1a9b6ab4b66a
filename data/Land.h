#pragma once

#include <cstdint>

#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/Status.h"

namespace Model {

// One slot of the town row: closed, empty, building a store, or holding a store, whole or broken.
class Land final : public QMModel::Status {
public:
    enum class State : std::int32_t {
        NotOpend = 0,
        EmptyLand = 1,
        UnderContruction = 2,
        Store = 3,
        BrokenStore = 4,
    };

    explicit Land(State state = State::NotOpend);

    void Initialize() override { Reset(); }
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    // A stored state outside 1 .. 4 reads as NotOpend.
    State getState() const;
    // A value outside 0 .. 4 is ignored.
    void setState(State state);
    // Whether the land holds a store or one being built, so that the town's store map lists it.
    bool HoldsStore() const;

    // The store type, or -1 on a land that is not open.
    int Store() const;
    void SetStore(int storeType) { m_storeType.SetValue(storeType); }
    int StoreType() const { return m_storeType.Value(); }
    void SetStoreType(int storeType) { m_storeType.SetValue(storeType); }

    // Only on an empty land; false and nothing changes otherwise.
    bool StartBuildStore(int store, float buildTime);
    // Adds `delta` seconds of building while under construction; true when that finishes the store. Callers
    // also pass the seconds a reward or a purchase skips.
    bool doConstruction(float delta);
    // 1 with no build time; not clamped.
    float ConstructionProgress() const;
    int RemainSecond() const;
    float BuildRemainTime() const { return BuildTime.Value() - BuildSpendTime.Value(); }

    QMModel::SecValueInt32 LandState;
    QMModel::SecValueFloat BuildSpendTime;
    QMModel::SecValueFloat BuildTime;

private:
    QMModel::SecValueInt32 m_storeType;

    static const FieldTable<Land> Fields;
};

} // namespace Model
