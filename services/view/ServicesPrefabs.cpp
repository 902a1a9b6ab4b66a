/*
 * Connects popup types and prefab paths to the code that equips their objects. Popups that need
 * just one component go through the popup helper; the other classes register themselves with their
 * own static functions. The component is added when the registered function is given a root
 * object, not during Register.
 */
#include "services/view/ServicesPrefabs.h"

#include "data/view/layout/LayoutBuilder.h"
#include "services/achievement/AchievementPopup.h"
#include "services/achievement/AchievementViewController.h"
#include "services/achievement/GameServicesScreen.h"
#include "services/beginners/BeginnersMissionViewController.h"
#include "services/view/CouponPopup.h"
#include "services/view/CouponResultPopup.h"
#include "services/view/DailyMissionPopup.h"
#include "services/view/DungeonRanking.h"
#include "services/view/ReviewPopup1.h"
#include "services/view/ReviewPopup2.h"
#include "services/view/ReviewPopup3.h"
#include "services/view/TowerRanking.h"
#include "services/view/VOCPopup.h"
#include "shell/popup/PopupEnums.h"

namespace View::ServicesPrefabs {
namespace {

// Inside this template View means the component class and hides the namespace of the same name.
template <typename View> void popup(PopupEnums::PopupType type)
{
    Layout::Register(PopupEnums::PopupPath(type), [](Engine::GameObject& root) { root.AddComponent<View>(); });
}

} // namespace

void Register()
{
    using Type = PopupEnums::PopupType;
    popup<CouponPopup>(Type::CouponInputPopup);
    popup<CouponResultPopup>(Type::CouponResultPopup);
    // The compiler does not check that type and class belong together. With a wrong pair,
    // ReviewPopup1::Show would not find its component on the new object and would return null.
    popup<ReviewPopup1>(Type::ReviewPopup1);
    popup<ReviewPopup2>(Type::ReviewPopup2);
    popup<Popup::ReviewPopup3>(Type::ReviewPopup3);
    DailyMissionPopup::RegisterTemplate();
    popup<::VOCPopup>(Type::VOCPopup);
    DungeonRanking::RegisterPrefab();
    TowerRanking::RegisterPrefab();
    AchievementPopup::RegisterTemplate();
    AchievementViewController::RegisterPrefab();
    GameServicesScreen::Register();
    BeginnersMissionViewController::RegisterPrefab();
}

} // namespace View::ServicesPrefabs
