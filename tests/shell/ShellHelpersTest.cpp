/*
 * Checks small shell helpers against exact values: the JSON body of a request, a clock that runs
 * on from a given server second, positions that follow the screen height, and a panel width set in
 * a first frame. The device, the TZ variable and the static fields of ResolutionHelper are shared
 * by the whole process, so the tests set them at their start and restore, clear or zero them at
 * their end.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Widget.h"
#include "platform/device/Device.h"
#include "shell/NetworkTime.h"
#include "shell/PostParameter.h"
#include "shell/ResolutionHelper.h"
#include "shell/WidthBasedWidgetGuider.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakePlayerRecord.h"
#include "tests/support/UiHarness.h"

namespace {

// The device reports version "1"; the player's id is whatever the test puts in `record.playerId`.
class RequestBodyTest : public ::testing::Test {
protected:
    RequestBodyTest() { Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>()); }
    ~RequestBodyTest() override { Platform::Device::SetInstance(nullptr); }
    TestSupport::FakePlayerRecord record;
};

// Sets the process's time zone for one test, as a POSIX rule that needs no zone files.
class TimeZone {
public:
    // In a POSIX rule the sign is reversed: "KST-9" is nine hours ahead of UTC. The tzset call
    // makes the C library take up the changed variable.
    explicit TimeZone(const char* rule)
    {
        const char* old = std::getenv("TZ");
        // Copied before setenv, which may invalidate the pointer from getenv. An empty optional
        // means TZ was not set, and the destructor then removes the variable again.
        m_old = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~TimeZone()
    {
        if (m_old) {
            ::setenv("TZ", m_old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> m_old;
};

// Gives a local time without a zone, so it compares directly with what Current() returns.
std::chrono::local_seconds localDate(int y, unsigned m, unsigned d, int hh, int mm, int ss)
{
    return std::chrono::local_days{std::chrono::year{y} / m / d} + std::chrono::hours(hh) + std::chrono::minutes(mm)
        + std::chrono::seconds(ss);
}

} // namespace

TEST_F(RequestBodyTest, IdentificationComesFirstAndTheIdOnlyOnceKnown)
{
    // No player id is set yet, so the body has no uuid field. The empty token is still written.
    PostParameter fresh;
    fresh.addValue("token", "");
    fresh.addValue("n", std::int32_t{-3});
    EXPECT_EQ(fresh.Finish(), R"({"app":"zadaradeve","os":"and","AppVersion":"1","token":"","n":-3})");

    record.playerId = "A1B2";
    PostParameter known;
    // 2^53 + 1, the first whole number a double cannot hold. It comes out exact only if it never
    // passes through a double.
    known.addValue("score", std::int64_t{9007199254740993});
    known.WritePropertyName("list");
    known.StartArray();
    known.StartObject();
    known.addValue("키", "값 \"quoted\"");
    known.EndObject();
    known.EndArray();
    const std::string body = known.Finish();
    EXPECT_EQ(body,
        R"({"app":"zadaradeve","os":"and","AppVersion":"1","uuid":"A1B2","score":9007199254740993,)"
        R"("list":[{"키":"값 \"quoted\""}]})");
    EXPECT_EQ(known.PostData(), body);

    // With true, the body holds nothing but the added values: app, os, AppVersion and uuid are
    // left out, although the record still has a player id.
    PostParameter pure(true);
    pure.addValue("a", std::int32_t{1});
    EXPECT_EQ(pure.Finish(), R"({"a":1})");
}

TEST(NetworkTime, DatesAreTheServerSecondInTheDevicesZone)
{
    const TimeZone seoul("KST-9");
    TestSupport::EngineHarness engine;
    NetworkTime epoch(0);
    EXPECT_EQ(epoch.Current(), localDate(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(epoch.YearMonthDayToNumber(), 19700101);

    // 14:59:30 UTC is 23:59:30 in Seoul.
    NetworkTime lateEvening(14 * 3600 + 59 * 60 + 30);
    EXPECT_EQ(lateEvening.RemainSecondForNextDay(), 30);
    // Whole seconds count: 30,999 ms after 23:59:30 the clock reads 00:00:00, and the last 999 ms
    // are not rounded up. At midnight itself a full day remains, 86400 and not 0.
    engine.Clock().AdvanceMilliseconds(30'999);
    EXPECT_EQ(lateEvening.Current(), localDate(1970, 1, 2, 0, 0, 0));
    EXPECT_EQ(lateEvening.YearMonthDayToNumber(), 19700102);
    EXPECT_EQ(lateEvening.RemainSecondForNextDay(), 86400);

    // A second beyond 2038 stays exact.
    NetworkTime later(4102444800);
    EXPECT_EQ(later.Current(), localDate(2100, 1, 1, 9, 0, 0));
}

TEST(NetworkTime, CurrentCountsAcrossTheWrapOfItsTickAndCurrentSecondOnRealTime)
{
    const TimeZone utc("UTC0");
    TestSupport::EngineHarness engine;
    // Stops 500 ms short of the 31-bit limit, so the 1.5-second frame below carries the tick
    // across it. The clock then goes from 1000 to 1001.
    engine.Clock().AdvanceMilliseconds(0x7fffffff - 500);
    engine.RunFrames(1, 0.0);
    NetworkTime clock(1000);
    EXPECT_EQ(clock.CurrentSecond(), 1000);
    engine.RunFrames(1, 1.5);
    EXPECT_EQ(clock.CurrentSecond(), 1001);
    EXPECT_EQ(clock.Current(), std::chrono::local_seconds(std::chrono::seconds(1001)));
    // Each reading adds what passed since the last one, modulo the 31-bit tick.
    engine.Clock().AdvanceMilliseconds(0x7fffffff);
    // The half second left over from the first reading is kept: 1500 + 2147483647 ms is 2147485
    // whole seconds, one more than if the two readings were cut to seconds separately.
    EXPECT_EQ(clock.Current(), std::chrono::local_seconds(std::chrono::seconds(1000 + (1500 + 0x7fffffffLL) / 1000)));
}

TEST(ResolutionHelper, StripPositionsFollowTheScreenAndTheVillageFront)
{
    ResolutionHelper::ScreenHeight = 0;
    ResolutionHelper::AdditionalVillageEntrySpace = 0;
    EXPECT_EQ(ResolutionHelper::StorePositionY(), 332);
    EXPECT_EQ(ResolutionHelper::StoreStartPositionX(), 860);
    ResolutionHelper::AdditionalVillageEntrySpace += 100;
    // The height is taken off the vertical position, 332 - 760 = -428, while the extra village
    // space is added to the horizontal one, 860 + 100 = 960.
    ResolutionHelper::ScreenHeight = 760;
    EXPECT_EQ(ResolutionHelper::StoreStartPositionX(), 960);
    EXPECT_EQ(ResolutionHelper::StorePositionY(), -428);
    EXPECT_EQ(ResolutionHelper::FrontDecoWidth, 72);
    EXPECT_EQ(ResolutionHelper::BackDecoWidth, 108);
    EXPECT_EQ(ResolutionHelper::SkyDecoWidth, 216);
    ResolutionHelper::ScreenHeight = 0;
    ResolutionHelper::AdditionalVillageEntrySpace = 0;
}

TEST(WidthBasedWidgetGuider, AShortGuideInsetsThePanelEquallyOnBothSidesOnce)
{
    struct Case {
        int guideHeight;
        int expectedWidth;
    };
    // A guide 60 lower than the 760 panel takes 60 off both sides, 1520 - 120 = 1400. A guide as
    // high as the panel leaves its width alone.
    for (const Case c : {Case{700, 1400}, Case{760, 1520}}) {
        TestSupport::UiHarness ui;
        UI::Widget& guide = ui.Object("guide").AddComponent<UI::Widget>();
        guide.SetDimensions(1440, c.guideHeight);
        UI::Widget& panel = ui.Object("panel").AddComponent<UI::Widget>();
        panel.SetDimensions(1520, 760);
        WidthBasedWidgetGuider& guider = ui.Object("guider").AddComponent<WidthBasedWidgetGuider>();
        // Both widgets are handed over before the first frame runs, as that is when the guider
        // does its work.
        guider.GuideWidget = &guide;
        guider.Panel = &panel;
        ui.RunFrames(1);
        EXPECT_EQ(panel.Width(), c.expectedWidth) << c.guideHeight;
        const UI::Rect g = guide.WorldRect();
        const UI::Rect p = panel.WorldRect();
        // Equal gaps mean the panel stays centred on the 1440 wide guide: at 1400 it lies 20
        // inside on both sides, at 1520 it sticks out by 40.
        EXPECT_FLOAT_EQ(p.xMin - g.xMin, g.xMax - p.xMax) << c.guideHeight;
        // Only in the first frame: a later change of the guide is not followed.
        guide.SetDimensions(1440, 100);
        ui.RunFrames(1);
        EXPECT_EQ(panel.Width(), c.expectedWidth) << c.guideHeight;
    }
}
