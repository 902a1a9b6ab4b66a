#pragma once

#include "raid/link/RaidScreenLinks.h"

namespace App {

// The links the raid's screens serve: the shell's back key and fight flag, the shop's promotions, the town's
// raid button.
class RaidViewLinks {
public:
    RaidViewLinks();
    ~RaidViewLinks();
    RaidViewLinks(const RaidViewLinks&) = delete;
    RaidViewLinks& operator=(const RaidViewLinks&) = delete;

private:
    View::RaidScreenShellLink m_shell;
    View::RaidScreenShopLink m_shop;
    View::RaidGateTownLink m_town;
    QMModel::LinkUse<Shell::IShellRaidLink, Shell::NullShellRaidLink> m_shellUse{Shell::ShellRaidLink, m_shell};
    QMModel::LinkUse<Model::IShopRaidLink, Model::NullShopRaidLink> m_shopUse{Model::ShopRaidLink, m_shop};
    QMModel::LinkUse<Model::ITownRaidLink, Model::NullTownRaidLink> m_townUse{Model::TownRaidLink, m_town};
};

} // namespace App
