/*
 * Runs a boss magic from Play to its timed end: Play stamps the time and shows the parts, and
 * FixedUpdate hides them once Duration has passed, counted from Play even when the parts appear
 * one by one.
 */
#include "dungeon/view/BossMagic.h"

#include "engine/GameObject.h"
#include "framework/model/Util.h"
#include "shell/sound/SoundManager.h"

namespace View {
void BossMagic::Start()
{
    hide();
}

void BossMagic::Play()
{
    if (m_bIsPlaying) {
        return;
    }
    m_bIsPlaying = true;
    m_playTimeStamp = QMModel::Util::GetTickCount();
    show();
}

void BossMagic::show()
{
    for (Engine::GameObject* part : Parts) {
        part->SetActive(true);
    }
    playSound();
}

void BossMagic::showPart(Engine::GameObject& part) const
{
    part.SetActive(true);
    playSound();
}

void BossMagic::playSound() const
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(m_sound, 1.0f, false);
    }
}

void BossMagic::FixedUpdate()
{
    if (m_bIsPlaying && QMModel::Util::GetTickCount() - m_playTimeStamp >= Duration) {
        m_bIsPlaying = false;
        hide();
    }
}

void BossMagic::hide()
{
    for (Engine::GameObject* part : Parts) {
        part->SetActive(false);
    }
}

void BossEarthMagic::show()
{
    // The magic is passed as a parameter, not captured, because the temporary lambda does not
    // outlive this statement while the routine does. The loop walks a copy of Parts, so changes to
    // the list between strikes cannot upset it.
    StartRoutine([](BossEarthMagic* self) -> Engine::Routine {
        for (Engine::GameObject* strike : std::vector<Engine::GameObject*>(self->Parts)) {
            self->showPart(*strike);
            co_await Engine::WaitForSeconds(StrikeSeconds);
        }
    }(this));
}

} // namespace View
