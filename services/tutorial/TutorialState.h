#pragma once

namespace Model {

// The tutorial's steps, saved as CommonStatus.TutorialState: a restart resumes at the step it left.
enum class TutorialState : int {
    Start = 0,
    WaitForCitizenMessage = 1,
    FirstTouch = 2,
    CaptainAppear = 3,
    SecondTouch = 4,
    TryBuildStore = 5,
    FailedBuildStore = 6,
    PayForFrontDecoration = 7,
    PurchaseFrontDecoration = 8,
    PayForBackDecoration = 9,
    PurchaseBackDecoration = 10,
    PayForSkyDecoration = 11,
    PurchaseSkyDecoration = 12,
    PayForStore = 13,
    PurchaseStore = 14,
    StoreConstruction = 15,
    PayForStoreUpgrade = 16,
    StoreUpgrade = 17,
    PayForPiece = 18,
    PieceUpgrade = 19,
    LastMessages = 20,
    Finished = 21,
};

// The two short tutorials a screen shows the first time it opens; each is a bit (1 << value) of the saved set
// of pending ones (CommonStatus.IsNeedAdditionalTutorial).
enum class AdditionalTutorialState : int {
    RuneManagement = 0,
    BattleTower = 1,
    NumberOfAdditionalTutorialState = 2,
};

} // namespace Model
