/*
 * Switches between town, raid entrance and arena, making the swaps while the screen is black.
 * Enter makes sure a raid status is at hand, fades out and shows the entrance; StartBattle swaps
 * in the arena, and FinishBattle either repeats the fight or returns to the entrance. The entrance
 * and the arena are created once in Awake and then only switched on and off. Each fade to black
 * needs a matching fade back, which the arena does itself once its heroes are ready.
 */
#include "raid/view/WorldRaid.h"

#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "raid/WorldRaidModel.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/view/WorldRaidBattle.h"
#include "raid/view/WorldRaidEntrace.h"
#include "services/view/DungeonRanking.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

// Fades when the scene has its fade; without one (a test's bare scene) the steps run at once.
void fade(bool toBlack, std::function<void()> then)
{
    if (ScreenChanger* changer = ScreenChanger::Instance()) {
        changer->StartBlackTween(toBlack, std::move(then));
    } else if (then) {
        then();
    }
}

Model::WorldRaid::Type currentType()
{
    const Model::WorldRaid::Raid* raid = Model::WorldRaidModel::GetCurrentRaid();
    // With no current raid the green dragon stands in, so the arena still gets a valid type.
    return raid != nullptr ? raid->GetType() : Model::WorldRaid::Type::GREEN_DRAGON;
}

} // namespace

void WorldRaid::RegisterTemplate()
{
    WorldRaidEntrace::RegisterTemplate();
    WorldRaidBattle::RegisterTemplate();
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaid>(); });
}

void WorldRaid::Awake()
{
    // Both children are created here because Start and the later steps use them without a null
    // check.
    Entrance = Engine::Resources::LoadPrefab(EntrancePath)
                   ->Instantiate(&UI::Layout::BindObject(*this, "Entrance").GetTransform())
                   .GetComponent<WorldRaidEntrace>();
    Battle = Engine::Resources::LoadPrefab(BattlePath)
                 ->Instantiate(&UI::Layout::BindObject(*this, "Battle").GetTransform())
                 .GetComponent<WorldRaidBattle>();
}

void WorldRaid::Start()
{
    // The base class records the instance and switches this object off, so the screen stays hidden
    // until Enter.
    TownGateBehaviour::Start();
    Entrance->Owner().SetActive(false);
    Battle->Owner().SetActive(false);
    // Asks for the status early, so that Enter may find it up to date and open without waiting.
    Model::WorldRaidModel::Instance()->GetAllStatus(nullptr, false);
}

void WorldRaid::Enter()
{
    Model::WorldRaidModel& model = *Model::WorldRaidModel::Instance();
    if (model.UpToDate()) {
        enterWorldRaid();
        return;
    }
    // The answer may come after the screen is destroyed, so the callback holds a weak reference
    // and then does nothing.
    Engine::WeakRef<WorldRaid> self(this);
    model.GetAllStatus([self](bool ok) {
        if (!ok) {
            ToastMessage::Show("CheckNetwork");
        } else if (WorldRaid* screen = self.Get()) {
            screen->enterWorldRaid();
        }
    });
}

void WorldRaid::enterWorldRaid()
{
    fade(true, [this] {
        // The town is hidden and the entrance filled only once the screen is black, so the swap is
        // not seen.
        TownGateBehaviour::Enter();
        Entrance->Show();
        fade(false, {});
    });
}

void WorldRaid::Exit()
{
    fade(true, [this] {
        TownGateBehaviour::Exit();
        Entrance->Owner().SetActive(false);
        DungeonRanking::Visible(true);
        fade(false, {});
    });
}

void WorldRaid::StartBattle(Model::WorldRaidRepeatModel::Type repeatType, bool repeat)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopSound(SoundType::GameBGM1);
    }
    Entrance->Owner().SetActive(false);
    Battle->Owner().SetActive(true);
    Battle->Show(currentType(), repeatType, repeat);
}

void WorldRaid::FinishBattle()
{
    Model::WorldRaidBattleModel::Instance().CleanUpBattle();
    fade(true, [this] {
        // The repeat settings are read after CleanUpBattle, so the clean-up has to leave them
        // intact.
        if (Model::WorldRaidBattleModel::Instance().RepeatModel().DoAgain()) {
            doAgainBattle();
        } else {
            doExitBattle();
        }
    });
}

void WorldRaid::doAgainBattle()
{
    // A copy, so that the repeat type and the auto-repeat flag stay as they were when the token
    // was requested.
    const Model::WorldRaidRepeatModel repeat = Model::WorldRaidBattleModel::Instance().RepeatModel();
    Engine::WeakRef<WorldRaid> self(this);
    Model::WorldRaidModel::Instance()->RequestBattleToken([self, repeat](bool ok) {
        WorldRaid* screen = self.Get();
        if (screen == nullptr) {
            return;
        }
        if (ok) {
            // No fade back here: the arena lifts the black itself after preparing the heroes.
            screen->Battle->Show(currentType(), repeat.RepeatType(), repeat.AutoRepeat());
        } else {
            ToastMessage::Show("CheckNetwork");
            // Without a token there is no fight, and leaving through doExitBattle also lifts the
            // black screen.
            screen->doExitBattle();
        }
    });
}

void WorldRaid::doExitBattle()
{
    Entrance->Owner().SetActive(true);
    Battle->Hide();
    Battle->Owner().SetActive(false);
    Entrance->Show();
    fade(false, {});
}

} // namespace View
