/*
 * Opens the hero popups one after another over a prepared mid-game state and saves a picture of
 * each in English and in Korean. The constructor sets up stores, wallet and open classes; the test
 * body gives each shot a name and a lambda that opens it; shoot runs the lambda once per language
 * and empties the popup stack afterwards. The checks are that the popup opened and the image file
 * exists, while the look of it is left to the eye. All shots share one state, so the order of the
 * SS class shots matters.
 */
#include <filesystem>
#include <string>
#include <utility>

#include "data/CommonStatus.h"
#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/popup/CoinResearchPopup.h"
#include "heroes/popup/EquipmentUpgradePopup.h"
#include "heroes/popup/LaboratoryPopup.h"
#include "heroes/popup/MaintainPopup.h"
#include "heroes/popup/PieceExchangePopup.h"
#include "heroes/popup/PieceExchangeResult.h"
#include "heroes/popup/RuneManagePopup.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "heroes/popup/SSClassHeroConditionPopup.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "heroes/popup/SuperheroUpgrade.h"
#include "shell/popup/PopupManager.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace {

using namespace HeroesTest;
using Model::StoreType;

// Writes what a player sees of every hero popup in English and Korean, for a look at 1:1.
class HeroPopupScreenshotTest : public HeroPopupFixture {
protected:
    HeroPopupScreenshotTest()
    {
        for (const StoreType type : {StoreType::Warrior, StoreType::Magician, StoreType::Archer, StoreType::Knight,
                 StoreType::Priest, StoreType::Angel}) {
            AddStore(type);
        }
        // Stores take lands from 0 in the order of the list above, so land 2 is the Archer store,
        // which the maintain shot shows broken.
        Model::LandStatus::Instance().getLand(2).setState(Model::Land::State::BrokenStore);
        Model::CommonStatus& wallet = Model::CommonStatus::Instance();
        wallet.Gold.SetValue(2'500'000);
        wallet.MagicStone.SetValue(420);
        wallet.SoulStone.SetValue(35);
        wallet.Fame.SetValue(90'000);
        Store(StoreType::Warrior).WeaponLV.SetValue(12);
        Store(StoreType::Warrior).Piece.SetValue(7);
        Store(StoreType::Warrior).WeaponGradeForNormalHero().SetValue(2);
        Store(StoreType::Magician).Piece.SetValue(240);
        Store(StoreType::Knight).Runes[0].SetValue(3);
        Store(StoreType::Knight).Runes[3].SetValue(2);
        wallet.Rune.SetValue(1200);
        wallet.Coin.SetValue(5400);
        // A store with every tier, and an SS class open, so their heroes stand in the shots.
        Store(StoreType::Knight).SetStoreLV(1);
        Store(StoreType::Knight).UniqueOpen();
        Model::ZadaradeveStatus::Instance().getSSClassStatus(OpenSSClass)->Open();
    }
    // CurrentEnabledType is static and the ssclass-open shot leaves it at 24, so it goes back to
    // 23 for tests that run later in the same process.
    ~HeroPopupScreenshotTest() override { View::SClassHeroUpgradePopup::CurrentEnabledType = 23; }

    static constexpr int OpenSSClass = 24;

    template <typename Open> void shoot(const std::string& name, Open open)
    {
        for (const auto& [language, code] : {std::pair{Model::SupportedLanguages::English, "en"},
                 std::pair{Model::SupportedLanguages::Korean, "ko"}}) {
            Model::LocaleManager::ChangeLanguage(language);
            // A failed ASSERT returns from shoot alone: this popup's remaining shots are skipped
            // and the test goes on with the next name.
            ASSERT_TRUE(open()) << name;
            Settle();
            EXPECT_TRUE(std::filesystem::exists(Screenshot(name + "-" + code)));
            View::PopupManager::instance().CloseAllPopup();
            // Lets the closing popup and the dim go away, or they would still be in the next shot.
            Settle();
        }
    }
};

TEST_F(HeroPopupScreenshotTest, EveryPopupInTwoLanguages)
{
    shoot("maintain", [] { return View::MaintainPopup::Open() != nullptr; });
    for (int page = 0; page < 3; ++page) {
        shoot("storeupgrade-" + std::to_string(page),
            [page] { return View::StoreUpgradePopup::Show(0, page, false) != nullptr; });
    }
    // Pages 1 and 2 again for the Knight store, which has store level 1 and its unique tier open;
    // store 0 above has neither.
    for (int page = 1; page < 3; ++page) {
        shoot("storeupgrade-owned-" + std::to_string(page), [page] {
            return View::StoreUpgradePopup::Show(static_cast<int>(StoreType::Knight), page, false) != nullptr;
        });
    }
    shoot("captain", [] { return View::SuperheroUpgrade::Open() != nullptr; });
    // The equipment popup is stacked on the store popup opened just before it; CloseAllPopup in
    // shoot removes both.
    shoot("equipment", [] {
        View::StoreUpgradePopup::Show(0, 0, false);
        return View::EquipmentUpgradePopup::Show(true, Model::GetStatHolder(0), nullptr) != nullptr;
    });
    shoot("runes", [] { return View::RuneManagePopup::Open() != nullptr; });
    shoot("laboratory", [] { return View::LaboratoryPopup::Open() != nullptr; });
    shoot("coinlab", [] { return View::CoinResearchPopup::Open() != nullptr; });
    shoot("pieceexchange", [] {
        View::PieceExchangeResult::Show("Traded 5 Magician pieces for 1 Thief pieces");
        return View::PieceExchangePopup::Open() != nullptr;
    });
    shoot("ssclass", [] { return View::SClassHeroUpgradePopup::Open() != nullptr; });
    // Comes after the plain ssclass shot because the static choice of 24 stays set for the rest of
    // the test.
    shoot("ssclass-open", [] {
        View::SClassHeroUpgradePopup::CurrentEnabledType = OpenSSClass;
        return View::SClassHeroUpgradePopup::Open() != nullptr;
    });
    shoot("ssclass-condition", [] { return View::SSClassHeroConditionPopup::Show(23) != nullptr; });
}

} // namespace
