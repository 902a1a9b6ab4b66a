/*
 * Runs an endless routine that waits, checks language and game state, then has Pick choose a
 * walker to show a balloon.
 */
#include "town/view/WalkersMessages.h"

#include "data/ObjectsStatus.h"
#include "data/text/LocaleManager.h"
#include "platform/random/Random.h"
#include "shell/Director.h"
#include "town/link/ITownBattleLink.h"
#include "town/view/Citizen.h"
#include "town/view/Messanger.h"

namespace View {

void WalkersMessages::Start()
{
    StartRoutine(talk());
}

Messanger* WalkersMessages::Pick(int draw)
{
    switch (draw) {
    case 0:
        // The cast gives null for a hero that is no Messanger, and talk then skips the round.
        return dynamic_cast<Messanger*>(Model::ObjectsStatus::Instance().ChooseHeroInVilage());
    case 1:
        return Model::TownBattleLink->WalkingCaptain();
    default:
        return Citizen::ChooseCitizen();
    }
}

Engine::Routine WalkersMessages::talk()
{
    for (;;) {
        // Waiting first keeps the Korean check's continue from looping without a pause.
        co_await Engine::WaitForSeconds(IntervalSeconds);
        if (Model::LocaleManager::CurrentLanguage() != Model::SupportedLanguages::Korean) {
            continue;
        }
        Director* director = Director::Find();
        // No director counts as being in town. Elsewhere the next check comes after 0.5 + 4 = 4.5
        // seconds.
        if (director != nullptr && director->GetGameState() != GameState::InTown) {
            co_await Engine::WaitForSeconds(AwaySeconds);
            continue;
        }
        if (Messanger* talker = Pick(Platform::Random::Instance().Range(0, 3))) {
            talker->ShowMessageTimes(BalloonSeconds);
        }
    }
}

} // namespace View
