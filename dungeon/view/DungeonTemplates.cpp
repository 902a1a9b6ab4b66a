/*
 * Gathers the template registrations of the battle field into one call, so that the pieces can be
 * instantiated by path afterwards. It only passes the call on: each view registers its own prefab,
 * and plain layouts are registered here by path.
 */
#include "dungeon/view/DungeonTemplates.h"

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectPrefabs.h"
#include "dungeon/view/BattleFieldBGImageManager.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "dungeon/view/BattleFieldViews.h"
#include "dungeon/view/BossRewardsView.h"
#include "dungeon/view/CaptainEffectIndicator.h"
#include "dungeon/view/CaptainViews.h"
#include "dungeon/view/DropSomething.h"
#include "dungeon/view/DungeonClearPopup.h"
#include "dungeon/view/DungeonSelectPopup.h"
#include "dungeon/view/EarnGoldEffect.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "dungeon/view/MonsterViews.h"
#include "dungeon/view/SoulstoneDrop.h"

namespace View::DungeonTemplates {

// A new battle field view built from a layout has to be added here, unless it registers itself
// before use as EarnGoldEffect::Make does.
void Register()
{
    BattleFieldBGImageManager::RegisterPrefab();
    BattleFieldTopBar::RegisterPrefab();
    // These pieces are registered by path alone, with no callback to add a component to their
    // root.
    for (const char* piece :
        {BattleFieldViews::VillagePortalPath, BattleFieldViews::DungeonGatePath, BattleFieldViews::ItemsPath,
            MonsterViews::PartsPath, MonsterViews::GaugePath, MonsterViews::ControlsPath, MonsterViews::MagicsPath}) {
        Layout::Register(piece);
    }
    BossRewardsView::RegisterPrefab();
    CaptainEffectIndicator::RegisterPrefab();
    Layout::Register(CaptainViews::HousePath);
    DropSomething::RegisterPrefab();
    EffectPrefabs::Register();
    DungeonClearPopup::RegisterPrefab();
    DungeonSelectPopup::RegisterPrefab();
    EarnGoldEffect::RegisterPrefab();
    LevelClearCeremony::RegisterPrefab();
    DroppedSoulStone::RegisterPrefab();
}

} // namespace View::DungeonTemplates
