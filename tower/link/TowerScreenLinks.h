#pragma once

#include "framework/link/IFrameworkTowerLink.h"
#include "shell/link/IShellTowerLink.h"
#include "town/link/ITownTowerLink.h"

namespace View {

// What the save manager, the director, the sound manager and the town panel ask of the tower screen.
class TowerScreenLinks final : public QMModel::IFrameworkTowerLink,
                               public Shell::IShellTowerLink,
                               public Model::ITownTowerLink {
public:
    bool IsTowerShowing() const override;
    bool BackKey() override;
    void ForcePauseOnResume() override;
    bool IsFighting() const override;
    void ShowBattleTower() override;
};

} // namespace View
