// The level-clear banner: its texts, the gem it pops and throws to the counter, a floor without gems, a paused
// game, and the tower screen taking it away.
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "tests/dungeon/MonsterViewFixture.h"
#include "town/panel/ResourcePanel.h"

using View::LevelClearCeremony;

namespace {

// Builds the part of the screen the banner needs, a resource panel with a gem icon as the target
// of the thrown gem. The tests show a banner, let time run, and look it up again through the
// scene, as it removes itself when done.
class LevelClear : public DungeonTest::MonsterViewFixture {
protected:
    LevelClear()
    {
        panel = &Engine::SceneManager::GetActiveScene().CreateObject("ResourcePanel");
        panel->GetTransform().SetLocalPosition({-600, 300, 0});
        auto& resources = panel->AddComponent<View::ResourcePanel>();
        Engine::GameObject& icon = panel->GetScene().CreateObject("GemIcon");
        icon.GetTransform().SetParent(&panel->GetTransform());
        icon.GetTransform().SetLocalPosition({300, 0, 0});
        resources.MagicStonIcon = &icon;
        Frames();
    }
    // Null once the banner is gone, which the tests use as the sign of its end.
    static LevelClearCeremony* banner() { return Engine::FindObjectOfType<LevelClearCeremony>(); }
    // Counts direct children by name. The thrown gem is moved below this panel, so it can be
    // followed after the banner has let go of it.
    int underPanel(const std::string& name) const
    {
        int count = 0;
        for (const Engine::Transform* below : panel->GetTransform().Children()) {
            count += below->Owner().Name() == name ? 1 : 0;
        }
        return count;
    }

    Engine::GameObject* panel = nullptr;
};

} // namespace

TEST_F(LevelClear, TheBannerShowsTheFloorPopsItsGemAndThrowsItToTheCounter)
{
    View::LevelClearCeremony::Show(12, 1);
    Frames();
    LevelClearCeremony* shown = banner();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Owner().GetTransform().Parent(), &Find("ScreenEffectPanel").GetTransform());
    EXPECT_EQ(shown->LevelLabel->Text(), "Floor 12 cleared!");
    EXPECT_EQ(shown->RewardGem->Text(), "Gems +1");
    EXPECT_EQ(shown->TouchGoldBonus->Text(), "Gold per tap went up!");
    ASSERT_NE(shown->GemPicture(), nullptr);
    EXPECT_FALSE(shown->GemPicture()->ActiveSelf());

    // The gem is hidden at first and pops up within these 0.32 s; 0.65 s later the banner no
    // longer owns it.
    RunSeconds(0.32f);
    EXPECT_TRUE(shown->GemWasActivated());
    ASSERT_NE(shown->GemPicture(), nullptr);
    EXPECT_TRUE(shown->GemPicture()->ActiveSelf());
    RunSeconds(0.65f);
    EXPECT_EQ(shown->GemPicture(), nullptr);
    EXPECT_EQ(underPanel("Gem"), 1) << "handed to the resource panel";
    int frames = 0;
    // Waits up to 64 frames, about a second. The name test comes first, so `frames` isn't raised
    // once the gem has arrived and holds the exact flight time.
    while (underPanel("Gem") == 1 && frames++ < 64) {
        Frames();
    }
    EXPECT_EQ(underPanel("Gem"), 0) << "arrived at the counter";
    EXPECT_EQ(underPanel("Touch"), 1);
    EXPECT_NE(banner(), nullptr);
    // The frames spent on the flight are taken off, at 64 a second, so the run totals 0.32 + 0.65
    // + 2.15 = 3.12 s however long the gem flew.
    RunSeconds(2.15f - static_cast<float>(frames) / 64);
    EXPECT_EQ(banner(), nullptr) << "gone after 3 s";
}

TEST_F(LevelClear, TheModeLineFollowsTheDifficultyAndAFloorWithoutGemsThrowsNone)
{
    for (const auto& [mode, line] : {std::pair{1, "Hard"}, std::pair{2, "Hell"}}) {
        Model::CommonStatus::Instance().SetCurrentDungeonMode(mode);
        View::LevelClearCeremony::Show(3, 0);
        Frames();
        ASSERT_NE(banner(), nullptr);
        EXPECT_EQ(banner()->TouchGoldBonus->Text(), line);
        // Far beyond the moment a gem would pop, so its absence isn't a matter of timing. With the
        // 1.6 s below the banner's 3 s are over, and the next mode starts without one.
        RunSeconds(1.5f);
        EXPECT_FALSE(banner()->GemWasActivated());
        EXPECT_EQ(underPanel("Gem"), 0);
        RunSeconds(1.6f);
        EXPECT_EQ(banner(), nullptr);
    }
}

TEST_F(LevelClear, APauseHidesTheMovingPartsAndStopsTheClockAndTheTowerTakesItAway)
{
    View::LevelClearCeremony::Show(4, 2);
    Frames();
    LevelClearCeremony* shown = banner();
    ASSERT_NE(shown, nullptr);
    Engine::Time::SetTimeScale(0);
    // Longer than the banner's whole life, so it would be gone if it counted real time.
    RunSeconds(4);
    ASSERT_EQ(banner(), shown) << "the banner's time stands still while paused";
    EXPECT_FALSE(shown->Title->ActiveSelf());
    EXPECT_FALSE(shown->particle1->ActiveSelf());
    EXPECT_FALSE(shown->GemWasActivated());
    Engine::Time::SetTimeScale(1);
    // Half a second of running time is enough for the gem to pop, but not for it to be handed
    // over, so GemPicture is still there to be read.
    RunSeconds(0.5f);
    EXPECT_TRUE(shown->Title->ActiveSelf());
    EXPECT_TRUE(shown->GemWasActivated());
    EXPECT_TRUE(shown->GemPicture()->ActiveSelf());

    // The banner has most of its time left here, so its removal comes from the tower screen.
    tower.showing = true;
    Frames(2);
    EXPECT_EQ(banner(), nullptr);
}
