#pragma once

#include "engine/WeakRef.h"
#include "services/tutorial/TutorialTown.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace View {

// The tutorial's town: the town scene's own views and the game's models.
class SceneTutorialTown final : public TutorialTown {
public:
    bool CaptainExists() override;
    void SetCaptainTutorialMode(bool on) override;
    void BlockNoviceGeneration(bool blocked) override;
    void BlockMonsterClock(bool blocked) override;
    void SetMonsterTutorialMode() override;
    void LockTown(bool locked) override;
    void BlockQuitQuestion(bool blocked) override;

    bool CanScrollToEnd() override;
    void ScrollToEnd() override;
    bool ScrollHomeStep() override;

    float GoldPerTouch() override;
    int NormalFloor() override;

    void PointHand(HandTarget target) override;
    void HideHand() override;

    bool StorePurchaseOpen() override;
    void SetStorePurchaseTutorial(bool on) override;
    int Lands() override;
    bool DecorationPopupOpen() override;
    void SetDecorationPopupTutorial() override;
    void SetDecorationTab(int tab) override;
    void EnableDecorationButton(bool enabled) override;
    bool DecorationPlacing() override;
    int PlaneScore(int plane) override;
    bool BuildingPopupOpen() override;
    bool SecondStoreStands() override;
    bool UpgradePopupOpen() override;
    void EnableUpgradeButtons(bool weapon, bool armor, bool craftmanship) override;
    void RefreshUpgradePopup() override;
    bool CanUpgradeWeaponOrArmor() override;
    bool CanUpgradeCraftmanship() override;

    std::int64_t FirstDecorationPrice(int plane) override;
    std::int64_t SecondStorePrice() override;
    std::int64_t CraftmanshipPrice() override;
    void AddPieces(std::int64_t pieces) override;

    void OpenGoodsInfo() override;
    void CheckAutoReward() override;

private:
    struct Placement {
        Engine::GameObject* target = nullptr;
        float x = 0;
        float y = 0;
        int depth = 0;
        float scale = 0;
        // Drawn over the popup's list, which has a panel of its own above the popup's.
        bool overList = false;
    };
    Placement placement(HandTarget target) const;
    void setHandPoint(const Placement& at);

    HandTarget m_handTarget = HandTarget::Monster;
    Engine::WeakRef<Engine::GameObject> m_hand;
    // The parent the hand was made under, to tell whether it still points where asked.
    Engine::Transform* m_handParent = nullptr;
};

} // namespace View
