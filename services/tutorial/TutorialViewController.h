#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "services/tutorial/TutorialMessage.h"
#include "services/tutorial/TutorialState.h"
#include "services/tutorial/TutorialTown.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine
namespace UI {
class Label;
class TweenPosition;
} // namespace UI

namespace View {

// The captain's message box: the screen-wide touch blocker, the sliding captain (standing or with his sword), the
// balloon with its text and the "next" hint. Made from its template, over every popup.
class TutorialMessageArea final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Tutorial/TutorialMessageArea";

    Engine::GameObject* TouchBlock = nullptr;
    Engine::GameObject* MessageBallon = nullptr;
    Engine::GameObject* Nextlabel = nullptr;
    Engine::GameObject* StandingCap = nullptr;
    Engine::GameObject* SwordCap = nullptr;
    UI::Label* CaptainMessage = nullptr;
    UI::TweenPosition* CaptainMover = nullptr;

protected:
    void Awake() override;
};

// The guided first minutes: a state machine over the saved CommonStatus.TutorialState, run late in each frame,
// that shows the captain's messages, points the hand at what to touch next, pays for each purchase it asks for
// and holds the town's controls back until it has finished. A state's action runs once per entry (`didACtion`);
// `m_bMessging` tells the machine that a message routine still runs. It also shows the two short tutorials of
// the rune and tower screens the first time each opens. Main thread only.
class TutorialViewController final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "TutorialViewController";
    static constexpr float HintSeconds = 1.0f;
    static constexpr float NextSeconds = 1.5f;
    static constexpr float LeaveSeconds = 0.3f;
    static constexpr float AdditionalDelay = 0.5f;
    static constexpr int TouchesToEarn = 10;
    static constexpr std::int64_t StoreUpgradeGold = 10000;
    static constexpr std::int64_t PiecesGiven = 5;

    // The controller on its own object and the message area on its panel, driving the town scene.
    static void Build(Engine::Scene& scene);
    static void RegisterTemplates();

    // True until the finishing step has run in this run. The layers above the services (the battle tower's screen)
    // read it here; those below through their tutorial links.
    static bool IsTutorial() { return !m_bisFinished; }
    // The three messages of a short tutorial, once: the pending bit is cleared. Nothing without a controller. The
    // rune screen calls it through its link, the tower screen directly with BattleTower, each only while
    // CommonStatus.IsNeedAdditionalTutorial says that tutorial is pending.
    static void ShowAdditionalMessage(Model::AdditionalTutorialState state);
    static TutorialViewController* Instance() { return m_instance; }

    // The town it drives; set before its first frame.
    void SetTown(std::unique_ptr<TutorialTown> town) { m_town = std::move(town); }
    void SetMessageArea(TutorialMessageArea& area) { m_area = &area; }

    // The message box was touched: the next message, once the current one has shown long enough.
    void Touch();

    static Model::TutorialState State();
    static void SetState(Model::TutorialState state);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Messages = std::vector<Model::TutorialMessage>;

    // The locks held while the tutorial runs, taken until the captain is there.
    void lockingSetUp();
    void step();
    void finish();
    // The state's action has not run since the state was entered: it runs now.
    bool once();
    void say(float delay, Messages messages, bool increaseStateAfterMessage);
    Engine::Routine showCaptainMessages(float delay, Messages messages, bool increaseStateAfterMessage);
    void setMessageBoxShown(bool shown);
    // Gold earned since it was last remembered.
    std::int64_t earned() const;
    void remember();
    void give(std::int64_t gold);
    // Once every tutorial is done the controller and its message area go; whether they went.
    bool checkRemainTutorials();

    void firstTouch();
    void secondTouch();
    void tryBuildStore();
    void failedBuildStore();
    // The front (0), back (1) and sky (2) decoration steps.
    void purchaseDecoration(int plane);
    void purchaseStore();
    void storeConstruction();
    void storeUpgrade();
    void pieceUpgrade();

    static inline TutorialViewController* m_instance = nullptr;
    static inline bool m_bisFinished = false;

    std::unique_ptr<TutorialTown> m_town;
    TutorialMessageArea* m_area = nullptr;
    bool m_bMessging = false;
    float DeltaTime = 0;
    bool showNextMessage = false;
    bool isInitialized = false;
    std::int64_t lastGold = 0;
    int additionalFlag = 0;
    int additionalFlag2 = 0;
    // The state whose action has run.
    Model::TutorialState didACtion = Model::TutorialState::Start;
};

} // namespace View
