#pragma once

#include <string>

#include "engine/Component.h"

namespace Engine {
class Scene;
}

namespace View {

// The store-review prompt of the town: asked 3 s after the dungeon reaches one of the floors it asks at, it leads
// through two questions to the store page and thanks the player 1 s after the page opened. A declined or finished
// prompt never asks again: its controller removes itself. The state is the saved CommonStatus.ReviewInduce; the
// popups report their answers here. No reward is paid at any step. Main thread only.
class ReviewViewController final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "ReviewViewController";
    static constexpr const char* PackageIdSetting = "store.packageId";
    static constexpr float AskDelay = 3;
    static constexpr float ThanksDelay = 1;

    // The saved states.
    static constexpr int Asked = 0;
    static constexpr int QuestionShown = 1;
    static constexpr int StorePageOpened = 2;
    static constexpr int Declined = 4;
    static constexpr int Done = 5;

    // The controller of the town scene, on an object of its own.
    static void Build(Engine::Scene& scene);
    // The controller in charge, or none.
    static ReviewViewController* Instance() { return m_instance; }

    // The dungeon reached a floor to ask at.
    static void Popup();
    // The first question's answer: yes leads to the second question, no declines for good.
    static void QuestionAnswered(bool yes);
    // The second question's answer: ok opens the store page, later asks again at the next floor.
    static void StoreQuestionAnswered(bool ok);
    // The thanks showed: the prompt is done.
    static void ThanksShown();
    // The app's page in the store application.
    static std::string StoreLink();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static int state();
    static void setState(int state);
    static Engine::Routine ask();
    static Engine::Routine thank();
    // Leaves the prompt: it stops, and its own scene object goes; a follow-up leaves the object it is on.
    void retire();

    static ReviewViewController* m_instance;
    bool waitingReward = false;
};

} // namespace View
