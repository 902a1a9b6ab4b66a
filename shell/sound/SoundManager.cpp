/*
 * Decides whether a sound may be heard now and passes it to the channel of its kind. PlaySound
 * asks isHeard first, while StopSound and LoadResource go straight to the channel. PlayMainBGM and
 * ChangeBGM test the music switch themselves before they come to PlaySound, since of the two
 * switches isHeard looks only at the one for effects. Start makes the manager the one Instance
 * returns and begins the town tune.
 */
#include "shell/sound/SoundManager.h"

#include "data/CommonStatus.h"
#include "engine/WeakRef.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/random/Random.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellTowerLink.h"

namespace View {
namespace {

Engine::WeakRef<SoundManager>& current()
{
    static Engine::WeakRef<SoundManager> manager;
    return manager;
}

// The sounds of the battle at the end of the town strip.
bool isBattleSound(SoundType type)
{
    // Turret (7) to MerchantAttack (14) is a run of battle kinds in the enum; a kind inserted
    // there would be taken for a battle sound as well.
    const auto value = static_cast<int>(type);
    return type == SoundType::Heal || type == SoundType::MonsterHit
        || (value >= static_cast<int>(SoundType::Turret) && value <= static_cast<int>(SoundType::MerchantAttack));
}

// NUMBER_OF_SOUNDS (43) or a kind outside the enum throws in SoundFile, before it could index past
// the channels.
std::size_t indexOf(SoundType type)
{
    // Checks the kind as well.
    SoundFile(type);
    return static_cast<std::size_t>(type);
}

} // namespace

SoundManager::SoundManager()
{
    m_audioSources.reserve(NumberOfSounds);
    // Built in enum order, because indexOf uses the kind's number as the index. No clip is opened
    // yet.
    for (int kind = 0; kind < NumberOfSounds; ++kind) {
        m_audioSources.emplace_back(SoundFile(static_cast<SoundType>(kind)));
    }
}

SoundManager* SoundManager::Instance()
{
    return current().Get();
}

void SoundManager::Start()
{
    current() = Engine::WeakRef<SoundManager>(this);
    PlayMainBGM();
}

void SoundManager::OnDestroy()
{
    // The output outlives the scene: a looped tune would play on over the next one.
    for (ClipChannel& source : m_audioSources) {
        source.Stop();
    }
}

bool SoundManager::isHeard(SoundType type) const
{
    const Model::CommonStatus& settings = Model::CommonStatus::Instance();
    // Music passes here and below: the tunes are neither battle sounds nor Payment.
    if (!IsMusic(type) && settings.PlayEffect.Value() == 0) {
        return false;
    }
    // A fight in the tower or raid is heard in full, wherever the strip stands.
    if (Shell::ShellTowerLink->IsFighting() || Shell::ShellRaidLink->IsFighting() || GameScrollView == nullptr) {
        return true;
    }
    if (GameScrollView->CanForceMoveToEnd()) {
        return !isBattleSound(type);
    }
    return type != SoundType::Payment;
}

ClipChannel& SoundManager::channel(SoundType type)
{
    return m_audioSources[indexOf(type)];
}

void SoundManager::PlaySound(SoundType type, float volume, bool loop)
{
    if (!isHeard(type)) {
        return;
    }
    channel(type).Play(volume, loop);
}

void SoundManager::StopSound(SoundType type)
{
    channel(type).Stop();
}

void SoundManager::LoadResource(SoundType type)
{
    channel(type).Load();
}

void SoundManager::PlayMainBGM()
{
    if (Model::CommonStatus::Instance().PlayBGM.Value() == 1) {
        PlaySound(SoundType::GameBGM1, MusicVolume, true);
    }
}

void SoundManager::ChangeBGM(GameState state)
{
    if (Model::CommonStatus::Instance().PlayBGM.Value() != 1) {
        return;
    }
    switch (state) {
    case GameState::InTown:
        StopSound(SoundType::GameBGM2);
        StopSound(SoundType::WorldRaid_BGM);
        PlaySound(SoundType::GameBGM1, MusicVolume, true);
        break;
    case GameState::InTower:
        StopSound(SoundType::GameBGM1);
        PlaySound(SoundType::GameBGM2, MusicVolume, true);
        break;
    case GameState::InWorldRaidBattle:
        StopSound(SoundType::GameBGM1);
        PlaySound(SoundType::WorldRaid_BGM, MusicVolume, true);
        break;
    case GameState::None:
        break;
    }
}

void SoundManager::SwordAttack(float delay)
{
    // 10 to 19 of the 20 values give the second sound, 0 to 9 the first.
    const SoundType type
        = Platform::Random::Instance().Range(0, 20) >= 10 ? SoundType::SwordAttack2 : SoundType::SwordAttack1;
    if (delay > 0) {
        StartRoutine(delayedPlay(type, delay));
    } else {
        PlaySound(type, SwordVolume, false);
    }
}

Engine::Routine SoundManager::delayedPlay(SoundType type, float delay)
{
    // isHeard is asked after the wait, so a switch or a scroll during the delay still counts.
    co_await Engine::WaitForSeconds(delay);
    PlaySound(type, SwordVolume, false);
}

} // namespace View
