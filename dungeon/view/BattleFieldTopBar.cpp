/*
 * Draws the bar above the fight from the dungeon's models and opens the difficulty popup from its
 * button. Awake binds the template's parts, Start draws them once and makes the bar the shared
 * instance, and FixedUpdate then compares the models with the values last drawn. m_wave holds the
 * floor counter last drawn, one less than the floor shown. setWidth reads it to skip an unchanged
 * counter, so it has to run before m_wave takes the new value.
 */
#include "dungeon/view/BattleFieldTopBar.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/BossBooking.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/view/DungeonSelectPopup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

Engine::WeakRef<BattleFieldTopBar> s_instance;

constexpr std::int64_t SixDigitFloors = 99999;
constexpr std::int64_t FiveDigitFloors = 9999;

// Pads a value below ten with one zero: 7 gives "07", while 125 stays "125".
std::string twoDigits(int value)
{
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::int64_t currentCounter()
{
    return Model::CommonStatus::CurrentDungeonFloor()->Value();
}

} // namespace

// Counts down so that each bar registers with the text manager under its own id: the first takes
// -100, the next -101.
int BattleFieldTopBar::m_transId = -100;

void BattleFieldTopBar::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<BattleFieldTopBar>(); });
}

void BattleFieldTopBar::Awake()
{
    using UI::Layout::Bind;
    Bar = &Bind<UI::Sprite>(*this, "Bar");
    Wave = &Bind<UI::Label>(*this, "Wave");
    BossBattle = &Bind<UI::Sprite>(*this, "BossBattle").Owner();
    GoldPerTouch = &Bind<UI::Label>(*this, "Gold/GoldPerTouch");
    DifficultyButton = &Bind<UI::Sprite>(*this, "DifficultyButton").Owner();
    DifficultyButton->AddComponent<QMViewController::QMButton>().AddOnClick([this] { ChangeDifficulty(); });
    DifficultyLabel = &Bind<UI::Label>(*this, "DifficultyButton/Label");
    ClearedBadge = &Bind<UI::Sprite>(*this, "ClearedBadge").Owner();
    for (std::size_t i = 0; i < BuffCount; ++i) {
        const std::string at = "Buff" + std::to_string(i);
        Buffs[i] = &Bind<UI::Sprite>(*this, at).Owner();
        BuffLabels[i] = &Bind<UI::Label>(*this, at + "/Time");
    }
}

BattleFieldTopBar* BattleFieldTopBar::Instance()
{
    return s_instance.Get();
}

bool BattleFieldTopBar::IsCleared(std::int64_t counter)
{
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    switch (static_cast<Model::DungeonMode>(Model::CommonStatus::Instance().CurrentDungeonMode())) {
    case Model::DungeonMode::Hard:
        return counter >= header.HardDungeonClearFloor.Value();
    case Model::DungeonMode::Hell:
        return counter >= header.HellDungeonClearFloor.Value();
    default:
        return counter >= header.NormalDungeonClearFloor.Value();
    }
}

int BattleFieldTopBar::BarWidth(std::int64_t counter)
{
    // Counter 9999 is shown as floor 10000, the first with five digits, and gets 600; 99999 is
    // shown as 100000 and gets 630.
    if (counter >= SixDigitFloors) {
        return 630;
    }
    return counter >= FiveDigitFloors ? 600 : 540;
}

std::string BattleFieldTopBar::RemainText(int seconds)
{
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void BattleFieldTopBar::Start()
{
    // Resets the counter last drawn, so that setWidth lays the bar out instead of taking the
    // counter as unchanged.
    m_wave = -1;
    const std::int64_t counter = currentCounter();
    setWidth(counter);
    m_wave = counter;
    m_goldPerTouch = 0;
    m_bPrevBossState = Model::BossBooking::Instance().IsBossNow();
    updateLabels();
    // Zero would pass for a time already drawn; -1 gets a running buff's first label written even
    // at 0 seconds.
    RemainSecAsIKnows.fill(-1);
    s_instance = Engine::WeakRef<BattleFieldTopBar>(this);
    m_myTransId = m_transId--;
    Model::TextManager::Instance().AddTranslator(m_myTransId, *this);
    SetDifficultyLabel();
}

void BattleFieldTopBar::OnDestroy()
{
    Model::TextManager::Instance().RemoveTranslator(m_myTransId);
    // A bar started later may have taken the instance over, and then it must not be cleared.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void BattleFieldTopBar::setWidth(std::int64_t counter)
{
    if (counter == m_wave) {
        return;
    }
    const int width = BarWidth(counter);
    Bar->SetWidth(width);
    const float half = static_cast<float>(width) / 2;
    // Floor on the left, gold per touch after it, the difficulty button on the right.
    Wave->GetTransform().SetLocalPosition({-half + 24, 2, 0});
    BossBattle->GetTransform().SetLocalPosition({-half + 134, 0, 0});
    // Moves the label's parent, so everything under Gold shifts with it: at width 540 half is 270
    // and the parent lands at x -70.
    GoldPerTouch->GetTransform().Parent()->SetLocalPosition({-half + 200, 0, 0});
    DifficultyButton->GetTransform().SetLocalPosition({half - 86, 0, 0});
    ClearedBadge->GetTransform().SetLocalPosition({-half + 4, 30, 0});
    ClearedBadge->SetActive(IsCleared(counter));
}

void BattleFieldTopBar::FixedUpdate()
{
    const std::int64_t counter = currentCounter();
    const double gold = Model::MonsterModel::Instance().GoldPerTouch();
    const bool boss = Model::BossBooking::Instance().IsBossNow();
    setWidth(counter);
    DifficultyButton->SetActive(!boss);
    // A requested redraw waits while a boss fight runs, unless another value changes; the fight's
    // end changes the boss flag and redraws anyway.
    if (counter != m_wave || gold != m_goldPerTouch || boss != m_bPrevBossState || (m_bNeedUpdate && !boss)) {
        m_wave = counter;
        m_goldPerTouch = gold;
        m_bPrevBossState = boss;
        m_bNeedUpdate = false;
        updateLabels();
    }
    updateBuffs();
}

void BattleFieldTopBar::updateLabels()
{
    const bool boss = Model::BossBooking::Instance().IsBossNow();
    Wave->Owner().SetActive(!boss);
    BossBattle->SetActive(boss);
    if (!boss) {
        Wave->SetText(waveText.Get(m_wave + 1));
    }
    GoldPerTouch->SetText(touchGold.Get(m_goldPerTouch));
    SetDifficultyLabel();
}

void BattleFieldTopBar::updateBuffs()
{
    const Model::BuffStatus& buffs = Model::BuffStatus::Instance();
    for (std::size_t i = 0; i < BuffCount; ++i) {
        // The index serves as both the template's Buff number and the buff type, so the template
        // has to follow the enum's order.
        const auto type = static_cast<Model::BuffStatus::Type>(i);
        const bool running = buffs.HasBuff(type);
        Buffs[i]->SetActive(running);
        if (!running) {
            continue;
        }
        const int seconds = buffs.RemainSec(type);
        if (seconds != RemainSecAsIKnows[i]) {
            RemainSecAsIKnows[i] = seconds;
            BuffLabels[i]->SetText(RemainText(seconds));
        }
    }
}

void BattleFieldTopBar::SetDifficultyLabel()
{
    // The mode is the index into txtDifficulties, so the texts must stand in the order of the
    // mode's values; at() throws for a value past the last.
    const auto mode = static_cast<std::size_t>(Model::CommonStatus::Instance().CurrentDungeonMode());
    DifficultyLabel->SetText(txtDifficulty.Get() + "\n" + txtDifficulties.at(mode).Get() + "\u25BC");
}

void BattleFieldTopBar::ChangeDifficulty()
{
    if (Model::CommonStatus::Instance().TutorialState() <= TutorialLastState || PopupManager::CurrentPopups() > 0) {
        return;
    }
    const float now = Engine::Time::RealtimeSinceStartup();
    if (now - m_difficultyChangedTime < DifficultyPopupInterval) {
        return;
    }
    DungeonSelectPopup::Show();
    // Stamped only when the popup opens, so ignored presses do not extend the wait: opened at 10
    // s, a press at 14 s does nothing and one at 15 s can open it again.
    m_difficultyChangedTime = now;
}

void BattleFieldTopBar::ApplyTranslate()
{
    updateLabels();
}

} // namespace View
