#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/GameLinks.h"
#include "app/GameScenes.h"
#include "framework/link/LinkSlot.h"
#include "tests/support/EngineHarness.h"

namespace {

// The links of the subsystems not built yet, which may still give their neutral answers.
const std::set<std::string> AllowedNull = {
    // The achievements
    "data.IAchievementModelsLink",
    // The battle tower
    "data.ITowerModelsLink",
    "data.ITowerRecordsLink",
    // The tutorial
    "data.ITutorialRecordsLink",
    // The online services.
    "framework.IGameServicesLink",
    "shell.IShellServicesLink",
    // The shop.
    "shell.IShellShopLink",
    // The battle tower.
    "framework.IFrameworkTowerLink",
    "shell.IShellTowerLink",
    // The world raid.
    "shell.IShellRaidLink",
};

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
