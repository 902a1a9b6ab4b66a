/*
 * Brings a new hero to its class's store, has it pay for its equipment and sends it on to the
 * portal, or back home if the store is broken. Get draws the character and marks the route as
 * still open with a target index of -1; Initialize picks the speed, the route and the look. Update
 * then goes one of two ways, chosen in Initialize: a real walk that follows a moved store, or a
 * plain wait for the computed travel time that ends in a jump to the store. Both end in arrive.
 */
#include "dungeon/view/HeroStateNovice.h"

#include <array>
#include <cmath>
#include <utility>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateBackHome.h"
#include "dungeon/view/HeroStateGoingToPortal.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/QMBinaryStream.h"
#include "framework/model/SecValueDice.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStatHolder.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "shell/ResolutionHelper.h"

namespace View {

namespace {

// A hidden walker moves only every fifth update, by the time gathered meanwhile.
constexpr std::int32_t HiddenSkips = 4;

} // namespace

HeroStateNovice& HeroStateNovice::Get(
    std::int32_t type, bool isEnhanced, bool isEpic, HeroObject* hero, HeroViewController* controller)
{
    HeroStateNovice& state = StatePool<HeroStateNovice>::getObject();
    state.Initializer(StateType);
    state.m_bIsShowing = true;
    state.m_skipUpdateCount = 0;
    state.m_timeDelta = 0;
    state.m_myNumber.SetValue(takeSerialNumber());
    state.m_heroStatHolder = std::make_shared<Model::HeroStatHolder>(type);
    state.m_heroStatHolder->SetEnhancedHero(isEnhanced);
    state.m_heroStatHolder->SetEpicHero(isEpic);
    state.m_targetIndex = -1;
    state.Setup(hero, controller);
    state.playDice();
    // Kept so that defaultUpdate can notice when the layout shifts.
    state.m_storePosition = ResolutionHelper::StoreStartPositionX();
    return state;
}

void HeroStateNovice::playDice()
{
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    const float r = Platform::Random::Instance().Range(0.0f, 10000.0f);
    const std::array<std::pair<const QMModel::SecValueFloat*, IAM>, 6> bands{{{&header.HeroStrongRate, IAM::STRONG},
        {&header.HeroAngryRate, IAM::ANGRY}, {&header.HeroWeakRate, IAM::WEAK}, {&header.HeroTimidRate, IAM::TIMID},
        {&header.HeroWeakMindRate, IAM::WEAK_MIND}, {&header.HeroMercifulRate, IAM::MERCIFUL}}};
    // The rates are percentages laid end to end over 0 to 10000. With rates of 5 and 3, STRONG
    // covers 0 to 500 and ANGRY 500 to 800, so a draw of 620 gives ANGRY. A draw past the last
    // band stays NORMAL, and a rate of 0 leaves an empty band.
    float from = 0;
    m_whoAmI = IAM::NORMAL;
    for (const auto& [rate, who] : bands) {
        const float to = from + rate->Value() * 100;
        if (r >= from && r < to) {
            m_whoAmI = who;
            return;
        }
        from = to;
    }
}

void HeroStateNovice::Initialize()
{
    // Has to be set before makeRoute, which divides by it for the travel time.
    MovingSpeed = Model::HeroModel::Instance().genNoviceMovingSpeed();
    m_bIsOptimized = Model::CommonStatus::OptimizeMode();
    if (m_targetIndex < 0 && m_movingPoints.empty()) {
        makeRoute();
    }
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    if (!m_bIsOptimized) {
        hero->SetNoviceSkeleton();
        const int r = Platform::Random::Instance().Range(0, 100);
        const char* skin = r < 25 ? "00_newbie" : r < 50 ? "00_newbie2" : r < 75 ? "00_newbie3" : "00_newbie4";
        if (Skeletal::SkeletonAnimation* figure = hero->HeroAnimation()) {
            // The plain novice stands in for a look its skeleton does not have.
            if (figure->Data() != nullptr && figure->Data()->FindSkin(skin) != nullptr) {
                figure->SetSkin(skin);
            }
        }
        hero->SetAnimation("walking", true);
    } else if (hero->SpecialIndicator != nullptr) {
        hero->SpecialIndicator->SetActive(false);
    }
}

void HeroStateNovice::makeRoute()
{
    const std::int32_t type = Class();
    m_targetIndex = Model::LandStatus::Instance().FindStoreIndex(type);
    const Engine::Vector3 p = ownerTransform().LocalPosition();
    const Engine::Vector3 s = Controller->getStorePositionByIndex(m_targetIndex);
    float bx = s.x;
    if (Model::ZadaradeveStatus::Instance().getStatus(type).GetLevel() >= 1) {
        // With the store at x 400, an enhanced hero heads for 435 and another for 365.
        bx += IsEnhanced() ? DoorShift : -DoorShift;
    }
    m_movingPoints = {{bx, p.y, 0}, {bx, s.y, 0}};
    InitialPosY = p.y;
    // The route runs along the axes, so its length is the sum of both distances: from (100, 20) to
    // (400, 80) at speed 60 it takes (300 + 60) / 60 = 6 s.
    m_needTimeToArrive = (std::abs(p.x - bx) + std::abs(p.y - s.y)) / MovingSpeed;
}

void HeroStateNovice::Update()
{
    HeroState::Update();
    if (m_bIsOptimized) {
        optimizedUpdate();
    } else {
        defaultUpdate();
    }
}

void HeroStateNovice::checkVisibility()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr || Controller == nullptr) {
        return;
    }
    const float sx = Controller->ScrollOffset();
    const float w = Controller->ScrollWidth();
    const float x = HeroPosition.x;
    const bool visible = -sx <= x + VisibilityMargin && x - VisibilityMargin <= w - sx;
    Skeletal::SkeletonAnimation* figure = hero->HeroAnimation();
    // Without a figure there is nothing to switch, and m_bIsShowing keeps its last value.
    if (figure == nullptr) {
        return;
    }
    if (visible && !figure->Owner().ActiveSelf()) {
        figure->Owner().SetActive(true);
    } else if (!visible && figure->Owner().ActiveSelf()) {
        figure->Owner().SetActive(false);
    }
    m_bIsShowing = visible;
}

void HeroStateNovice::defaultUpdate()
{
    checkVisibility();
    const std::int32_t nowAt = Model::LandStatus::Instance().FindStoreIndex(Class());
    // Tested before the skipping below, so a hidden walker learns of a moved store at once.
    if (nowAt != m_targetIndex || ResolutionHelper::StoreStartPositionX() != m_storePosition) {
        m_storePosition = ResolutionHelper::StoreStartPositionX();
        resetMovingPointForChangedStorePosition();
    }
    m_timeDelta += Engine::Time::DeltaTime();
    if (!m_bIsShowing && m_skipUpdateCount < HiddenSkips) {
        ++m_skipUpdateCount;
        return;
    }
    const bool walking = Moving(m_timeDelta, MovingSpeed);
    m_skipUpdateCount = 0;
    m_timeDelta = 0;
    if (!walking) {
        arrive();
    }
}

void HeroStateNovice::optimizedUpdate()
{
    m_timeDelta += Engine::Time::DeltaTime();
    // Nothing is moved during the wait; the time was worked out in makeRoute.
    if (m_timeDelta < m_needTimeToArrive) {
        return;
    }
    if (!m_movingPoints.empty()) {
        const Engine::Vector3 last = m_movingPoints.back();
        HeroPosition = {last.x, last.y, last.y};
        ownerTransform().SetLocalPosition(HeroPosition);
        m_movingPoints.clear();
    }
    arrive();
}

void HeroStateNovice::resetMovingPointForChangedStorePosition()
{
    m_targetIndex = Model::LandStatus::Instance().FindStoreIndex(Class());
    const Engine::Vector3 s = Controller->getStorePositionByIndex(m_targetIndex);
    const Engine::Vector3 p = HeroPosition;
    // Two points left mean the hero is still on the first leg, so a new x is enough.
    if (m_movingPoints.size() == 2) {
        m_movingPoints = {{s.x, p.y, 0}, {s.x, s.y, 0}};
        InitialPosY = p.y;
    } else if (m_movingPoints.size() == 1) {
        // With one point left the hero has turned off the road: it goes back to the road's height,
        // across and then to the store. From (400, 50) with the road at 20 and the store now at
        // (600, 80) the points are (400, 20), (600, 20) and (600, 80).
        m_movingPoints = {{p.x, InitialPosY, 0}, {s.x, InitialPosY, 0}, {s.x, s.y, 0}};
    }
    ResetDirection();
}

void HeroStateNovice::arrive()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    // A broken store sends the hero home before it has paid.
    if (Model::LandStatus::Instance().getLandState(m_targetIndex) == Model::Land::State::BrokenStore) {
        hero->ChangeState(HeroStateBackHome::Get(Number(), hero, Controller));
        return;
    }
    hero->PayForEquipment();
    const std::int32_t type = Class();
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // The dice stand last, so they are thrown only when the class is open for a unique hero and
    // has none yet.
    if (Model::ZadaradeveStatus::Instance().getStatus(type).IsUniqueOpened() && !heroes.IsExistUniqueHero(type)
        && QMModel::SecValueDice::Test(100)) {
        // Has to be on the holder before the next state is built: that state's Initializer shares
        // this holder and reads the flag for the unique mark.
        m_heroStatHolder->SetUniqueHero(true);
        HeroObject::Effect(Model::EffectType::UniqueHeroAppeard, {}, &hero->GetTransform());
    }
    hero->ChangeState(HeroStateGoingToPortal::Get(*this, hero, Controller));
    hero->ApplyEquipment();
}

void HeroStateNovice::JustLoaded()
{
    if (Controller != nullptr && m_parent != nullptr) {
        m_parent->GetTransform().SetParent(&Controller->TownLayer());
    }
    HeroState::JustLoaded();
}

void HeroStateNovice::SaveSelf(QMModel::MemoryStream& bytes) const
{
    HeroState::SaveSelf(bytes);
    QMModel::QMBinaryStream stream(bytes);
    // LoadSelf reads these in the same order, after the base part.
    stream.Write(MovingSpeed);
    stream.Write(InitialPosY);
    stream.Write(m_targetIndex);
}

void HeroStateNovice::LoadSelf(QMModel::MemoryStream& bytes, std::int32_t version)
{
    HeroState::LoadSelf(bytes, version);
    // The fields below are read for version 0 alone; with another version they keep their values.
    if (version != 0) {
        return;
    }
    QMModel::QMBinaryStream stream(bytes);
    MovingSpeed = stream.ReadSingle();
    InitialPosY = stream.ReadSingle();
    m_targetIndex = stream.ReadInt32();
}

} // namespace View
