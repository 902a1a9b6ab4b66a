/*
 * Builds the arena and its result panel from their prefabs for each test and takes them down
 * afterwards. SetUp places the panel under the arena and links the two in both directions before
 * the first frame runs. TearDown ends a battle that still has fighters, then destroys the arena,
 * then hands over to the base fixture.
 */
#include "tests/tower/TowerViewFixture.h"

#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleGround.h"
#include "tower/view/BattleTowerBattleResult.h"
#include "tower/view/BattleTowerViews.h"

namespace TowerTest {

void TowerViewFixture::SetUp()
{
    TowerFixture::SetUp();
    Model::TextManager::Instance().LoadScript(1.0f);
    View::BattleTowerViews::RegisterTemplates();
    m_ground = &Engine::Resources::LoadPrefab(View::BattleGround::PrefabPath)
                    ->Instantiate(Engine::SceneManager::GetActiveScene());
    ground = m_ground->GetComponent<View::BattleGround>();
    Engine::GameObject& panel = Engine::Resources::LoadPrefab(View::BattleTowerBattleResult::PrefabPath)
                                    ->Instantiate(&UI::Layout::BindObject(*ground, "ResultPlace").GetTransform());
    result = panel.GetComponent<View::BattleTowerBattleResult>();
    ground->ResultPanel = result;
    result->Parent = ground;
    Run(1);
    m_ground->SetActive(true);
}

void TowerViewFixture::TearDown()
{
    // A test may end while paused, at scale 0, which the frames below would otherwise inherit.
    Engine::Time::SetTimeScale(1);
    // The fighters stand under the arena: they go with the battle before the arena goes.
    if (Tower().Captain() != nullptr || !Tower().Allies().empty()) {
        ground->ReturnMagicCircle();
        Finish();
    }
    // Still null if SetUp stopped before the arena was made.
    if (m_ground != nullptr) {
        m_ground->Destroy();
        Run(1);
    }
    TowerFixture::TearDown();
}

} // namespace TowerTest
