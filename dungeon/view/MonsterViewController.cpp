/*
 * A press on the field first counts for the missions and soulstones and then goes to the touch
 * model; the coin and its sound come back through the GoldPaid signal that Start connects.
 * LateUpdate gives the touch model and the boss booking the same frame time and blocked flag, then
 * redraws the booking panel from the booking's answers. The buttons only send requests to the
 * booking, and the fight's look changes when LateUpdate sees IsBossNow flip.
 */
#include "dungeon/view/MonsterViewController.h"

#include "data/CommonStatus.h"
#include "data/text/LanguageFreeText.h"
#include "data/text/TextManager.h"
#include "dungeon/BattleFieldTouch.h"
#include "dungeon/BattleModel.h"
#include "dungeon/BossBooking.h"
#include "dungeon/EffectManager.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/link/IDungeonMissionsLink.h"
#include "dungeon/view/BossRewardsView.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "framework/model/Util.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/sound/SoundManager.h"
#include "town/MacroBlockPopup.h"
#include "town/StoreBrakerModel.h"

namespace View {
namespace {

// With no monster on the field time counts as running, so the touch and booking models still tick.
bool timeBlocked()
{
    const MonsterObject* monster = MonsterObject::Instance();
    return monster != nullptr && monster->BlockTimeSpend();
}

} // namespace

bool MonsterViewController::IsBossBooked()
{
    return Model::BossBooking::Instance().IsBossBooked();
}

bool MonsterViewController::IsBossNow()
{
    return Model::BossBooking::Instance().IsBossNow();
}

void MonsterViewController::Start()
{
    m_instance = this;
    Model::BattleFieldTouch::Instance().Restart();
    Model::BossBooking::Instance().Restart();
    // Read once here for the first look; when the floor is reached later, LateUpdate shows the
    // panel and nothing there hides it again.
    m_panelShown = Model::CommonStatus::Instance().Level.Value() >= Model::BossBooking::FirstBossFloor;
    if (BossBookPanel != nullptr) {
        BossBookPanel->SetActive(m_panelShown);
    }
    if (BossDisabled != nullptr) {
        BossDisabled->SetActive(!m_panelShown);
    }
    // Stays off until LateUpdate has asked CanBookBoss, so the booking decides before the first
    // click.
    if (BossBookButton != nullptr) {
        BossBookButton->SetEnabled(false);
    }
    Model::TextManager::Instance().AddTranslator(TranslatorId, *this);
    m_goldPaid = Model::BattleFieldTouch::Instance().GoldPaid.Connect([this] {
        const Engine::Vector3 at = coinPoint();
        EffectManager::MakeEffect(Model::EffectType::DropCoin, at.x, at.y, at.z, &fieldSpace());
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound(SoundType::TouchGold, TouchGoldVolume, false);
        }
    });
    m_bossCleared = Model::BossBooking::Instance().BossCleared.Connect([] { BossRewardsView::Show(); });
    m_floorAdvanced = Model::BattleModel::Instance().FloorAdvanced.Connect(&LevelClearCeremony::Show);
}

void MonsterViewController::OnDestroy()
{
    // A newer controller may already have taken the slot in its Start, and clearing it blindly
    // would lose that one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
    Model::TextManager::Instance().RemoveTranslator(TranslatorId);
}

void MonsterViewController::OnPress(bool pressed)
{
    // The release is ignored, so a tap counts once.
    if (pressed) {
        TouchBattleField();
    }
}

void MonsterViewController::TouchBattleField()
{
    Model::DungeonMissionsLink->DailyMissionIncrease(Model::DailyMissionType::MonsterTouch);
    SoulstoneDrop::TryEarnSoulStoneByTouch();
    // This only puts up the popup; the harvest and the gold of the same touch still follow.
    checkSameSpot();
    SoulstoneDrop::Harvest();
    Model::BattleFieldTouch::Instance().doTouchBattleField();
    Model::StoreBrakerModel::Instance().ResetTiming();
}

Engine::Transform& MonsterViewController::fieldSpace() const
{
    return BattleField != nullptr ? BattleField->GetTransform() : GetTransform();
}

std::optional<Engine::Vector3> MonsterViewController::touchPoint() const
{
    // Empty when no finger is down, which is how coinPoint tells an automatic touch. With several
    // fingers down only the first one gives the place.
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    if (touches.empty()) {
        return std::nullopt;
    }
    const Engine::Vector2 world = UI::CanvasToWorld(touches.front().position);
    return UI::WorldToLocal(fieldSpace(), {world.x, world.y, 0});
}

// Where the player tapped; an automatic touch drops its coin over the monster.
Engine::Vector3 MonsterViewController::coinPoint() const
{
    if (const std::optional<Engine::Vector3> point = touchPoint()) {
        return *point;
    }
    const MonsterObject* monster = MonsterObject::Instance();
    const Engine::Vector3 spot = monster != nullptr ? monster->GetTransform().LocalPosition() : Engine::Vector3{};
    // The spot is a child of the field, so its local position is already in the space touchPoint
    // uses. A monster at y -200 gets its coin at y -40; with no monster the coin falls at (0, 160,
    // 0).
    return {spot.x, spot.y + AutoCoinHeight, 0};
}

void MonsterViewController::checkSameSpot()
{
    const std::optional<Engine::Vector3> point = touchPoint();
    // Without a touch point the watch is not called, so a touch without a finger adds nothing to
    // its record.
    if (point && m_spotWatch.Touch(point->x, point->y, QMModel::Util::GetTickCount())) {
        MacroBlockPopup::Show();
    }
}

void MonsterViewController::LateUpdate()
{
    const float seconds = Engine::Time::DeltaTime();
    const bool blocked = timeBlocked();
    Model::BattleFieldTouch::Instance().Update(seconds, blocked);
    Model::BossBooking& booking = Model::BossBooking::Instance();
    booking.Update(seconds, blocked);

    const bool bossNow = booking.IsBossNow();
    // Acts on the change alone, so the tweens start once per fight and not on each frame. Both
    // models were updated above, so a fight that begins in this frame shows in this frame.
    if (bossNow != m_wasBossNow) {
        m_wasBossNow = bossNow;
        showBossFight(bossNow);
    }
    if (BossBookCheck != nullptr) {
        BossBookCheck->SetActive(booking.IsBossBooked() || bossNow);
    }
    // The tick above is kept current even when blocked; the button and the countdown keep their
    // last look until time runs again.
    if (blocked || Model::CommonStatus::Instance().Level.Value() < Model::BossBooking::FirstBossFloor) {
        return;
    }
    if (BossDisabled != nullptr) {
        BossDisabled->SetActive(false);
    }
    if (!m_panelShown && BossBookPanel != nullptr) {
        m_panelShown = true;
        BossBookPanel->SetActive(true);
    }
    if (BossBookButton != nullptr) {
        BossBookButton->SetEnabled(booking.CanBookBoss());
    }
    refreshBossLabel();
}

void MonsterViewController::refreshBossLabel()
{
    const std::int32_t left = Model::BossBooking::Instance().RemainSeconds();
    // The text is rebuilt only when the second changes. The stored -1 forces the first write; 125
    // seconds left then gives the arguments 2 and 5, and zero or less gives the can-enter text.
    if (left == m_bossBookRemainSec || BossBookLabel == nullptr) {
        return;
    }
    m_bossBookRemainSec = left;
    BossBookLabel->SetText(left <= 0
            ? Model::LanguageFreeText("MainBossCanEnter").Get()
            : Model::LanguageFreeText("MainBossRemainSec")
                  .Get({static_cast<std::int64_t>(left / 60), static_cast<std::int64_t>(left % 60)}));
}

void MonsterViewController::BossMonsterEntranceButton()
{
    Model::BossBooking::Instance().BossMonsterEntranceButton();
}

void MonsterViewController::RetireBossButton()
{
    YesOrNoPopup::Show(
        Model::LanguageFreeText("BossBattleRetireAsk").Get(),
        [] {
            // The fight may have ended while the popup was open, so the state is asked again on
            // yes. The no answer does nothing.
            if (IsBossNow()) {
                Model::BossBooking::Instance().RetireBoss();
            }
        },
        [] {});
}

// Entering and leaving the boss fight: the retire button comes and goes, and the booking panel with it.
void MonsterViewController::showBossFight(bool on)
{
    // LateUpdate skips its own button step while time is blocked, so the button is turned off here
    // too. After the fight CanBookBoss decides again.
    if (BossBookButton != nullptr && on) {
        BossBookButton->SetEnabled(false);
    }
    if (BossBookTween != nullptr) {
        BossBookTween->Play(on);
    }
    if (RetireBossTween != nullptr) {
        Engine::GameObject& retire = RetireBossTween->Owner();
        retire.SetActive(true);
        // The object must be active for its fade to be seen, and goes off only after the fade out.
        // The callback asks for the state at that moment instead of keeping `on`, so a boss that
        // arrived during the fade keeps the button.
        RetireBossTween->SetOnFinished([&retire] {
            if (!IsBossNow()) {
                retire.SetActive(false);
            }
        });
        RetireBossTween->Play(on);
    }
}

void MonsterViewController::ApplyTranslate()
{
    // Forgetting the shown second makes refreshBossLabel write the countdown in the new language
    // on its next run; until then the can-enter text stands.
    m_bossBookRemainSec = -1;
    if (BossBookLabel != nullptr) {
        BossBookLabel->SetText(Model::LanguageFreeText("MainBossCanEnter").Get());
    }
    if (MonsterObject* monster = MonsterObject::Instance()) {
        monster->ApplyTranslate();
    }
}

} // namespace View
