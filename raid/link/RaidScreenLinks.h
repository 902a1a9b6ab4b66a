#pragma once

#include "shell/link/IShellRaidLink.h"
#include "shop/link/IShopRaidLink.h"
#include "town/link/ITownRaidLink.h"

namespace View {

// The director's back key at the raid entrance, and whether a raid fight runs.
class RaidScreenShellLink final : public Shell::IShellRaidLink {
public:
    bool EntranceBackKey() override;
    bool IsFighting() const override;
};

// Whether the raid screen covers the town, for the promotions.
class RaidScreenShopLink final : public Model::IShopRaidLink {
public:
    bool IsRaidShowing() const override;
};

// The town panel's raid button.
class RaidGateTownLink final : public Model::ITownRaidLink {
public:
    void EnterWorldRaid() override;
};

} // namespace View
