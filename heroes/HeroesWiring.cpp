/*
 * Connects the town's callbacks to the hero model and the hero popups. Except for the
 * store-purchase registration, installing means assigning a function to a static slot, which
 * replaces whatever was there. The lambdas capture nothing and fetch their singletons when they
 * run.
 */
#include "heroes/HeroesWiring.h"

#include "heroes/HeroModel.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "heroes/popup/SuperheroUpgrade.h"
#include "shell/overlay/ToastMessage.h"
#include "town/LandStoreModel.h"
#include "town/TownHooks.h"
#include "town/panel/PanelHooks.h"

namespace Model {

void InstallHeroesHooks()
{
    // The town sits below the heroes and reaches their generation only through these.
    LandStoreModel::Instance().registBuyStoreStakeHolder(
        {&HeroModel::Instance(), "storePurchased", [] { HeroModel::Instance().storePurchased(); }});
    TownHooks::SetHeroGenDelay
        = [](int storeType, int level) { HeroModel::Instance().setHeroGenDelay(storeType, level); };
    HeroModel::ShowRawToast = [](const std::string& text) { View::ToastMessage::ShowRaw(text); };
    View::PanelHooks::GrowthRate = [](long long decorationScore, long long buildScore) {
        return HeroModel::GrowthRate(decorationScore, buildScore);
    };
    // The order within this function is free, since each step fills a different slot.
    InstallTownBuildingPopups();
}

void InstallTownBuildingPopups()
{
    TownHooks::ShowSuperHeroUpgradePanel = [] { View::SuperheroUpgrade::Open(); };
    TownHooks::OpenSClassStorePopup = [] { View::SClassHeroUpgradePopup::Open(); };
}

} // namespace Model
