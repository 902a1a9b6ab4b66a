#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/view/UIReuseScrollView.h"
#include "platform/audio/RecordingAudio.h"
#include "shell/sound/SoundManager.h"
#include "tests/app/RealTown.h"
#include "town/panel/InGamePanel.h"

namespace {

using Event = Platform::RecordingAudio::Event;
using View::SoundType;

class TownSoundTest : public AppTest::RealTown {
protected:
    // Glides the strip to one of its ends, as its scroll buttons do.
    void glide(bool toEnd)
    {
        QMViewController::UIReuseScrollView& strip = *View::SoundManager::Instance()->GameScrollView;
        if (toEnd) {
            strip.MoveHorEnd();
        } else {
            strip.MoveHorToFront();
        }
        Ui().RunFrames(240);
    }

    // The clips of the payment and the monster's hit that sound when both are played now.
    std::vector<std::string> heardOfPaymentAndHit()
    {
        Audio().ClearEvents();
        View::SoundManager& sound = *View::SoundManager::Instance();
        sound.PlaySound(SoundType::Payment);
        sound.PlaySound(SoundType::MonsterHit);
        std::vector<std::string> clips;
        for (const Event& event : Audio().Events()) {
            if (event.kind == Event::Kind::Play) {
                clips.push_back(event.clip);
            }
        }
        return clips;
    }
};

} // namespace

TEST_F(TownSoundTest, TheBattleIsHeardOnlyWhileTheTownStripShowsItAndPaymentsOnlyAwayFromIt)
{
    View::SoundManager* sound = View::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(View::InGamePanel::Instance(), nullptr);
    // The strip the player scrolls is the one the rule reads.
    ASSERT_NE(sound->GameScrollView, nullptr);
    EXPECT_EQ(sound->GameScrollView, View::InGamePanel::Instance()->GameScrollView);

    glide(false);
    ASSERT_TRUE(sound->GameScrollView->CanForceMoveToEnd()) << "the town's front lies far from the battle";
    EXPECT_EQ(heardOfPaymentAndHit(), std::vector<std::string>{"Sound/Payment"});

    glide(true);
    ASSERT_FALSE(sound->GameScrollView->CanForceMoveToEnd());
    EXPECT_EQ(heardOfPaymentAndHit(), std::vector<std::string>{"Sound/MonsterHit"});
}
