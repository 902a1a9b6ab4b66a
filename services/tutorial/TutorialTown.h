#pragma once

#include <cstdint>

namespace View {

// What the tutorial drives in the town and the dungeon: the locks it holds while it runs, the strip it scrolls,
// the popups it watches and steers, the places its pointing hand goes and the prices it pays the player. The
// town scene's own is SceneTutorialTown; a test hands the controller a fake.
class TutorialTown {
public:
    enum class HandTarget {
        Monster,
        LandFlag,
        DecorationButton,
        // The entrances of the first and second store.
        Store0,
        Store1,
        StorePurchaseClose,
        BuildingClose,
        UpgradeWeapon,
        UpgradeArmor,
        UpgradeCraftmanship,
        UpgradeClose,
    };

    virtual bool CaptainExists() = 0;
    virtual void SetCaptainTutorialMode(bool on) = 0;
    virtual void BlockNoviceGeneration(bool blocked) = 0;
    virtual void BlockMonsterClock(bool blocked) = 0;
    // The monster deals nothing and falls at one blow.
    virtual void SetMonsterTutorialMode() = 0;
    // The control panel's buttons, the flip button, the captain's house, the gacha store, the scroll lock and the
    // boss cover: all held back while locked.
    virtual void LockTown(bool locked) = 0;
    virtual void BlockQuitQuestion(bool blocked) = 0;

    virtual bool CanScrollToEnd() = 0;
    virtual void ScrollToEnd() = 0;
    // One step of the strip towards the town's front; true once it is there.
    virtual bool ScrollHomeStep() = 0;

    virtual float GoldPerTouch() = 0;
    virtual int NormalFloor() = 0;

    virtual void PointHand(HandTarget target) = 0;
    virtual void HideHand() = 0;

    virtual bool StorePurchaseOpen() = 0;
    virtual void SetStorePurchaseTutorial(bool on) = 0;
    virtual int Lands() = 0;
    virtual bool DecorationPopupOpen() = 0;
    virtual void SetDecorationPopupTutorial() = 0;
    // The tab the decoration popup opens on next.
    virtual void SetDecorationTab(int tab) = 0;
    virtual void EnableDecorationButton(bool enabled) = 0;
    virtual bool DecorationPlacing() = 0;
    virtual int PlaneScore(int plane) = 0;
    virtual bool BuildingPopupOpen() = 0;
    // The second land holds a finished store.
    virtual bool SecondStoreStands() = 0;
    virtual bool UpgradePopupOpen() = 0;
    virtual void EnableUpgradeButtons(bool weapon, bool armor, bool craftmanship) = 0;
    virtual void RefreshUpgradePopup() = 0;
    // Of the first store's class, the Warrior.
    virtual bool CanUpgradeWeaponOrArmor() = 0;
    virtual bool CanUpgradeCraftmanship() = 0;

    // What the tutorial pays so that each purchase it asks for can be made.
    virtual std::int64_t FirstDecorationPrice(int plane) = 0;
    virtual std::int64_t SecondStorePrice() = 0;
    virtual std::int64_t CraftmanshipPrice() = 0;
    virtual void AddPieces(std::int64_t pieces) = 0;

    virtual void OpenGoodsInfo() = 0;
    virtual void CheckAutoReward() = 0;

    virtual ~TutorialTown() = default;
};

} // namespace View
