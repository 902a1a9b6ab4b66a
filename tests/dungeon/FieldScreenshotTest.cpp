// The battle field as the player sees it at the strip's end, in its three looks, and the dungeon's popups.
#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/text/LocaleManager.h"
#include "dungeon/view/BattleFieldBGImageManager.h"
#include "dungeon/view/DungeonSelectPopup.h"
#include "tests/dungeon/FieldViewFixture.h"
#include "tests/support/Screenshot.h"

namespace DungeonTest {
namespace {

using Model::DungeonDecoStatus;

class FieldScreenshotTest : public FieldViewFixture {
protected:
    void placeEveryItem()
    {
        for (int i = 0; i < static_cast<int>(DungeonDecoStatus::Items::SoulstoneCollector); ++i) {
            DungeonDecoStatus::Instance().PlaceItem(static_cast<DungeonDecoStatus::Items>(i));
        }
        DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime.SetValue(600);
    }

    void shoot(const std::string& name)
    {
        const TestSupport::Screenshot shot(Shoot(name));
        ASSERT_TRUE(shot.Loaded());
    }
};

TEST_F(FieldScreenshotTest, NormalClearedAndBossLooks)
{
    SetFloor(0, 4321);
    placeEveryItem();
    Model::BuffStatus::Instance().ApplyBuff(Model::BuffStatus::Type::TOUCH_GOLD_2X, 600);
    Model::BuffStatus::Instance().ApplyBuff(Model::BuffStatus::Type::HERO_DAMAGE_2x, 59);
    Model::BuffStatus::Instance().ApplyBuff(Model::BuffStatus::Type::SAFE_STORE, 3600);
    Model::BuffStatus::Instance().Pulse(0);
    BuildField();
    ScrollToField(500);
    Frames(4);
    shoot("village-end");
    ScrollToField();
    Frames(4);
    shoot("normal");

    View::BattleFieldBGImageManager::EnterBossBattle();
    Frames(60);
    shoot("boss");
    View::BattleFieldBGImageManager::FinishBossBattle();

    View::BattleFieldBGImageManager::Clear();
    Frames(60);
    shoot("cleared");
}

// Opening the game on the cleared normal dungeon with its bonus not taken shows the clear popup over the cleared
// look; then the difficulty popup, hard open and hell still locked. Each in two languages.
TEST_F(FieldScreenshotTest, ClearAndDifficultyPopupsInTwoLanguages)
{
    SetFloor(0, 100000);
    Model::CommonStatus::Instance().ClearBonusRecieved.SetValue(0);
    BuildField();
    ScrollToField();
    Frames(40);
    shoot("clear-en");
    Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::Japanese);
    Frames(2);
    shoot("clear-ja");
    CloseAllPopups();

    for (const auto& [language, name] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Korean, "ko"}}) {
        Model::LocaleManager::ChangeLanguage(language);
        View::DungeonSelectPopup::Show();
        Frames(40);
        shoot(std::string("select-") + name);
        CloseAllPopups();
    }
}

} // namespace
} // namespace DungeonTest
