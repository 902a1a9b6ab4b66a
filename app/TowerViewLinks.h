#pragma once

#include "tower/link/TowerScreenLinks.h"

namespace App {

// The links the tower screen serves: the save manager's tower-showing flag, the director's back key and resume,
// the sound manager's fighting flag and the town panel's tower button.
class TowerViewLinks {
public:
    TowerViewLinks();
    ~TowerViewLinks();
    TowerViewLinks(const TowerViewLinks&) = delete;
    TowerViewLinks& operator=(const TowerViewLinks&) = delete;

private:
    View::TowerScreenLinks m_screen;
    QMModel::LinkUse<QMModel::IFrameworkTowerLink, QMModel::NullFrameworkTowerLink> m_frameworkUse{
        QMModel::FrameworkTowerLink, m_screen};
    QMModel::LinkUse<Shell::IShellTowerLink, Shell::NullShellTowerLink> m_shellUse{Shell::ShellTowerLink, m_screen};
    QMModel::LinkUse<Model::ITownTowerLink, Model::NullTownTowerLink> m_townUse{Model::TownTowerLink, m_screen};
};

} // namespace App
