// The hero popups' effects come from the dungeon's effect factory, through the links the game composes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameLinks.h"
#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace {

using Model::StoreType;

// Adds the game's own links to the popup fixture and looks for effects by object name among the
// children of the popup's widgets.
class PopupEffectsTest : public HeroesTest::HeroPopupFixture {
protected:
    static std::vector<std::string> childNames(const Engine::GameObject* object)
    {
        std::vector<std::string> names;
        for (const Engine::Transform* child : object->GetTransform().Children()) {
            names.push_back(child->Owner().Name());
        }
        return names;
    }
    static bool has(const std::vector<std::string>& names, const std::string& name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Constructed after the base fixture and destroyed before it, so the links stand for the whole
    // test body.
    const App::GameLinks links;
};

TEST_F(PopupEffectsTest, AWeaponUpgradeInTheStoreUpgradePopupPlaysTheUpgradeEffectsAtTheWeaponAndTheGold)
{
    AddStore(StoreType::Warrior);
    Model::CommonStatus::Instance().Gold.SetValue(1'000'000'000);
    View::StoreUpgradePopup* popup = View::StoreUpgradePopup::Show(static_cast<int>(StoreType::Warrior), 0, false);
    ASSERT_NE(popup, nullptr);
    Settle();
    // No effect hangs there before the upgrade, so the one found afterwards must have come from
    // it.
    ASSERT_FALSE(has(childNames(popup->WeaponImage), "Upgrade"));
    popup->UpgradeWeapon();
    // The level reaching 2 shows that the upgrade went through; without that the effect checks
    // would say nothing.
    ASSERT_EQ(Store(StoreType::Warrior).WeaponLV.Value(), 2);
    EXPECT_TRUE(has(childNames(popup->WeaponImage), "Upgrade"));
    EXPECT_TRUE(has(childNames(popup->GoldIcon), "Upgrade2"));
}

} // namespace
