/*
 * Plays the count before a fight and then runs the caller's callback once. Show resets the number
 * and starts the appear tween; the end of the tween calls StartCounting, which starts the counting
 * routine. The fight therefore begins three seconds after the tween ends, not after Show.
 */
#include "raid/view/WorldRaidCountDown.h"

#include <string>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "shell/GameState.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

void play(SoundType sound)
{
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlaySound(sound);
    }
}

} // namespace

void WorldRaidCountDown::RegisterTemplate()
{
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaidCountDown>(); });
}

void WorldRaidCountDown::Awake()
{
    Seconds = &UI::Layout::Bind<UI::Label>(*this, "Seconds");
    AppearTween = &UI::Layout::Bind<UI::TweenScale>(*this, "Seconds");
    // Registered once here rather than in Show, so repeated shows do not pile up listeners and
    // start several counts.
    AppearTween->AddOnFinished([this] { StartCounting(); });
}

void WorldRaidCountDown::Show(std::function<void()> callback)
{
    m_callback = std::move(callback);
    Owner().SetActive(true);
    count = 3;
    Seconds->SetText(std::to_string(count));
    // Rewound first, so that a second Show plays the tween from its start.
    AppearTween->ResetToBeginning();
    AppearTween->PlayForward();
}

void WorldRaidCountDown::StartCounting()
{
    // Ends a count still in progress; two routines would both decrement `count` and skip numbers.
    StopAllRoutines();
    StartRoutine(counting());
}

// Starting at 3: tick, wait, show 2 and tick, wait, change the music, show 1 and tick, wait, reach
// 0 and leave.
Engine::Routine WorldRaidCountDown::counting()
{
    play(SoundType::TimeCount);
    co_await Engine::WaitForSeconds(1);
    while (true) {
        --count;
        if (count == 1) {
            if (SoundManager* manager = SoundManager::Instance()) {
                manager->ChangeBGM(GameState::InWorldRaidBattle);
            }
        }
        if (count <= 0) {
            break;
        }
        Seconds->SetText(std::to_string(count));
        play(SoundType::TimeCount);
        co_await Engine::WaitForSeconds(1);
    }
    // Taken first: hiding the countdown ends this routine's frame calls.
    const std::function<void()> callback = std::move(m_callback);
    // Hidden before the callback runs, so the callback may show the countdown again without it
    // being hidden afterwards.
    Owner().SetActive(false);
    if (callback) {
        callback();
    }
}

} // namespace View
