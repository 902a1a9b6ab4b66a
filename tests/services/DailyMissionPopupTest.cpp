/*
 * Drives the daily mission popup through one reward, from kills counted in the model to the gems
 * paid and the confirmation stacked on top. The fixture puts a frozen clock into the static
 * mission model and then resets it, so the day and the countdown are fixed before a popup exists.
 * The test fills one mission, opens the popup, taps the row's button and reads the outcome from
 * the status, the row, the total row and the popup stack.
 */
#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "services/DailyMission.h"
#include "services/DailyMissionModel.h"
#include "services/view/DailyMissionPopup.h"
#include "services/view/DailyMissionPopupCell.h"
#include "services/view/ServicesPrefabs.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupManager.h"
#include "tests/heroes/HeroPopupFixture.h"

using Model::DailyMissionModel;
using Model::DailyMissionType;
using namespace std::chrono;

namespace {

class NoonClock final : public Model::DailyMissionClock {
public:
    std::int64_t CurrentSecond() override
    {
        return sys_seconds{sys_days{2026y / 12 / 28} + 12h}.time_since_epoch().count();
    }
    std::int32_t LocalDate() override { return 20261228; }
};

// The popup on the popup stack, a day begun at noon.
class DailyMissionPopupTest : public HeroesTest::HeroPopupFixture {
protected:
    DailyMissionPopupTest()
    {
        View::ServicesPrefabs::Register();
        // The model is left pointing at this member, so the destructor has to take the clock back
        // before the fixture goes. The reset comes second, for the new day to begin on this clock.
        DailyMissionModel::UseClock(&clock);
        DailyMissionModel::Reset();
    }
    ~DailyMissionPopupTest() override
    {
        DailyMissionModel::UseClock(nullptr);
        Model::CommonStatus::Instance().Reset();
    }

    NoonClock clock;
};

} // namespace

TEST_F(DailyMissionPopupTest, TakingAClearedMissionPaysItConfirmsItAndCountsOnTheTotalRow)
{
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    // Fixes the kind of reward, so that the payment can be looked for in the gem count.
    status.DailyMissionEasyRewardType.at(0).SetValue(static_cast<int>(Model::DailyMissionRewardType::Gem));
    for (int kill = 0; kill < 10; ++kill) {
        DailyMissionModel::Increase(DailyMissionType::MonsterKill);
    }
    Engine::GameObject* object = View::PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::DailyMissionPopup, PopupEnums::PopupAddType::Push);
    ASSERT_NE(object, nullptr);
    Settle();
    View::DailyMissionPopup& popup = *object->GetComponent<View::DailyMissionPopup>();
    // The clock stands still at 12:00 UTC, so eight hours left puts the end of the count at 20:00
    // UTC, however many frames have run.
    EXPECT_EQ(Text(*object, "RemainTime"), "08:00:00");

    Engine::GameObject& first = Find(*object, "DailyMissionPopupCell: 0");
    ASSERT_EQ(first.GetComponent<View::DailyMissionPopupCell>()->Mission()->Type(), DailyMissionType::MonsterKill);
    EXPECT_EQ(Text(first, "Progress"), "10 / 10");
    EXPECT_TRUE(Find(first, "CanTake").ActiveSelf());
    EXPECT_FALSE(Find(first, "CanNotTake").ActiveSelf());

    const std::int64_t gems = status.MagicStone.Value();
    Tap(Find(first, "CanTake"));
    Settle();
    EXPECT_EQ(status.MagicStone.Value(), gems + 2);
    EXPECT_TRUE(Find(first, "Taken").ActiveSelf());
    EXPECT_FALSE(Find(first, "CanTake").ActiveSelf());
    EXPECT_EQ(Text(popup.TotalCell->Owner(), "Progress"), "1 / 10");
    auto* confirm = dynamic_cast<View::ConfirmPopup*>(View::PopupManager::instance().TopPopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_text, "You got the reward!");
}
