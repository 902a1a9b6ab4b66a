#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/GameLinks.h"
#include "app/GameScenes.h"
#include "framework/link/LinkSlot.h"
// A slot exists in a program only where a file of it includes its header; these are named here so that each is
// counted whether or not the game links its callers yet.
#include "data/link/IPackageGrantLink.h"
#include "dungeon/link/IDungeonMissionsLink.h"
#include "dungeon/link/IDungeonPackageOfferLink.h"
#include "dungeon/link/IDungeonRaidLink.h"
#include "dungeon/link/IDungeonServicesLink.h"
#include "dungeon/link/IDungeonShopLink.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/link/IHeroShopLink.h"
#include "heroes/link/IHeroTutorialLink.h"
#include "shop/link/IShopAdsLink.h"
#include "shop/link/IShopRaidLink.h"
#include "shop/link/IShopTabsLink.h"
#include "shop/link/IShopViewsLink.h"
#include "tests/support/EngineHarness.h"

namespace {

// Every subsystem is built, so no link may be left giving its neutral answer.
const std::set<std::string> AllowedNull = {};

std::set<std::string> nullLinks()
{
    std::set<std::string> names;
    for (const QMModel::LinkSlotBase* slot : QMModel::LinkSlotBase::All()) {
        if (slot->IsNull()) {
            names.insert(slot->Name());
        }
    }
    return names;
}

TEST(GameWiringTest, EveryLinkOfABuiltSubsystemIsInstalledAsTheGameComposesThem)
{
    // What the game itself does before its first scene; the scenes' registration also links in every view.
    const TestSupport::EngineHarness engine;
    const App::GameLinks links;
    App::GameScenes::Register();
    // Both ways: a link left Null fails, and so does an entry of the list that is no longer Null, so the list
    // shrinks as the subsystems come.
    EXPECT_EQ(nullLinks(), AllowedNull);
}

TEST(GameWiringTest, EveryLinkIsNullAgainOnceTheGameIsGone)
{
    {
        const App::GameLinks links;
    }
    for (const QMModel::LinkSlotBase* slot : QMModel::LinkSlotBase::All()) {
        EXPECT_TRUE(slot->IsNull()) << slot->Name();
    }
}

} // namespace
