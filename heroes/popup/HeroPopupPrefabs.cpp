/*
 * Gathers the template registrations of the hero popups in one call, so the scene that needs them
 * does not have to know each class.
 */
#include "heroes/popup/HeroPopupPrefabs.h"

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

namespace View::HeroPopupPrefabs {

// Must run before any of these popups is opened: HeroPopupKit::Create asks the manager for a kind
// and then looks for the component that the template puts on the root. A new hero popup needs its
// line here too.
void Register()
{
    StoreUpgradePopup::RegisterTemplate();
    MaintainPopup::RegisterTemplate();
    EquipmentUpgradePopup::RegisterTemplate();
    PieceExchangePopup::RegisterTemplate();
    PieceExchangeResult::RegisterTemplate();
    LaboratoryPopup::RegisterTemplate();
    RuneManagePopup::RegisterTemplate();
    CoinResearchPopup::RegisterTemplate();
    SuperheroUpgrade::RegisterTemplate();
    SClassHeroUpgradePopup::RegisterTemplate();
    SSClassHeroConditionPopup::RegisterTemplate();
}

} // namespace View::HeroPopupPrefabs
