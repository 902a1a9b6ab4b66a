#pragma once

#include "dungeon/view/SuperHeroState.h"
#include "framework/model/SecValueFloat.h"

namespace View {

// The captain fell: it fades out of the field, and the house counts down its revive (or sells it at once for
// gems); then it walks again from the house.
class SuperHeroStateDead final : public SuperHeroState {
public:
    SuperHeroStateDead();
    explicit SuperHeroStateDead(const SuperHeroState& previous);

    void Update() override;
    void JustLoaded() override;
    void Revive();

    float SpentTime() const { return reviveSpendTime.Value(); }
    float ReviveTime() const { return reviveTime.Value(); }

protected:
    void Initialize() override;
    void loadOwn(QMModel::QMBinaryStream& stream) override;

private:
    bool m_animating = true;
    QMModel::SecValueFloat reviveSpendTime{0};
    QMModel::SecValueFloat reviveTime{0};
};

} // namespace View
