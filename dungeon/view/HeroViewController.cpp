/*
 * Runs the life cycle of the dungeon's hero objects: it takes them from a pool or builds them,
 * places them in the town layer, updates them and takes them back. A return has two steps:
 * ReturnHeroObject strips and hides the hero at once and queues it, and the next LateUpdate moves
 * it from the playing list to the pool. Awake sets up the figure store and empties the lists, and
 * Start registers the controller and measures the battle positions. Further methods work out spots
 * for spawns, stores, the portal and the fight, show payments and sell the captain's revival.
 */
#include "dungeon/view/HeroViewController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "dungeon/BattleModel.h"
#include "dungeon/ShotAim.h"
#include "dungeon/link/IDungeonPackagesLink.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroState.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "dungeon/view/SuperHeroStateDead.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "shell/ResolutionHelper.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellTowerLink.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/sound/SoundManager.h"
#include "town/LandStoreModel.h"
#include "town/view/HeroPayment.h"
#include "town/view/StoreCell.h"
#include "town/view/TownStrip.h"

namespace View {

namespace {

Engine::WeakRef<HeroViewController> s_instance;

constexpr float DegreesToRadians = 0.017453292f;
constexpr float SSClassSpawnOffsetX = 87;
constexpr float SSClassSpawnBelowStores = 20;

} // namespace

HeroViewController* HeroViewController::Instance()
{
    return s_instance.Get();
}

HeroViewController::HeroViewController() = default;
HeroViewController::~HeroViewController() = default;

void HeroViewController::Awake()
{
    s_instance = Engine::WeakRef<HeroViewController>(this);
    Engine::GameObject& holder = Owner().GetScene().CreateObject("HeroFigurePool");
    holder.GetTransform().SetParent(&GetTransform());
    holder.SetActive(false);
    m_animations = std::make_unique<HeroAnimations>(holder.GetTransform());
    m_heroPool.clear();
    m_playingHeros.clear();
    m_returingQueue.clear();
    m_delayedDestroyQueue.clear();
}

void HeroViewController::Start()
{
    Model::HeroModel::Instance().SetController(this);
    // Local positions are compared directly, so monster and guide need a common parent. A monster
    // at (0, 0) and a guide at (30, 40) give a length of 50, which BattleFieldPosition later
    // scales to its radius.
    if (Monster != nullptr && BattlePositionGuide != nullptr) {
        const Engine::Vector3 monster = Monster->GetTransform().LocalPosition();
        const Engine::Vector3 guide = BattlePositionGuide->GetTransform().LocalPosition();
        m_battlePositionGuide = std::hypot(monster.x - guide.x, monster.y - guide.y);
        m_monsterPosition = monster;
    }
    Model::LandStoreModel::Instance().registBuyLandStakeHolder(
        {this, "MarkLandChanged", [this] { MarkLandChanged(); }});
    // No save layout holds heroes any more; an older one's are dropped.
    Model::ObjectsStatus::Instance().LoadedHeros.clear();
    m_ssClassHeroGenPosition = {static_cast<float>(ResolutionHelper::VillageEntrySpace
                                    + ResolutionHelper::SuperHeroHouseWidth + ResolutionHelper::GotchaStoreWIdth)
            + SSClassSpawnOffsetX,
        ResolutionHelper::StorePositionY() - SSClassSpawnBelowStores, 0};
    // Without the prefab there is no house, and the revival methods then find no captain and do
    // nothing.
    if (SuperHeroPrefeb != nullptr) {
        m_superHeroHouse = std::make_unique<SuperHeroHouse>(*this);
        m_superHeroHouse->Prepare();
    }
    Model::LandStoreModel::Instance().CalculateBuildScore();
}

void HeroViewController::OnDestroy()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // The model's pointer is cleared only while it is still this controller, so one that has
    // registered since keeps its place.
    if (heroes.Controller() == this) {
        heroes.SetController(nullptr);
    }
    // The same owner and name as in Start, now with an action that captures nothing, so calling it
    // touches nothing of this controller.
    Model::LandStoreModel::Instance().registBuyLandStakeHolder({this, "MarkLandChanged", [] {}});
    m_heroPool.clear();
    m_playingHeros.clear();
    m_returingQueue.clear();
    m_delayedDestroyQueue.clear();
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void HeroViewController::FixedUpdate()
{
    // While time is blocked neither the hero model nor the packages advance, and the lost steps
    // are not made up here afterwards.
    if (m_bIsBlockedTimeSpend) {
        return;
    }
    Model::HeroModel::Instance().Upate(Engine::Time::FixedDeltaTime);
    Model::DungeonPackagesLink->PackagePulse(Engine::Time::FixedDeltaTime);
}

void HeroViewController::LateUpdate()
{
    // Done even while time is blocked, so returned heroes become usable again. Leaving it to this
    // point also means that a hero which returns itself inside UpdateSelf is not erased from the
    // list the loop below is walking.
    for (HeroObject* hero : m_returingQueue) {
        m_playingHeros.erase(std::remove(m_playingHeros.begin(), m_playingHeros.end(), hero), m_playingHeros.end());
        // A hero pooled twice would be handed out as two heroes at once.
        if (std::find(m_heroPool.begin(), m_heroPool.end(), hero) == m_heroPool.end()) {
            m_heroPool.push_back(hero);
        }
    }
    m_returingQueue.clear();
    if (m_bIsBlockedTimeSpend) {
        return;
    }
    // Heroes that join during the loop wait for the next frame.
    const std::size_t count = m_playingHeros.size();
    // The size is tested again at each step because Forget can shorten the list during an update.
    for (std::size_t i = 0; i < count && i < m_playingHeros.size(); ++i) {
        HeroObject* hero = m_playingHeros[i];
        // One hero's exception is logged and the loop goes on, so the others still get their
        // update.
        try {
            hero->UpdateSelf();
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("A hero's update failed: ") + e.what());
        }
    }
    const float frame = Engine::Time::DeltaTime();
    // Due heroes are gathered first, because ReturnHeroObject erases from the same queue and would
    // spoil the iterator. With frames of 0.2 s an entry of 0.5 s falls to 0.3, 0.1 and -0.1, so
    // its hero goes back on the third frame.
    std::vector<HeroObject*> due;
    for (auto entry = m_delayedDestroyQueue.begin(); entry != m_delayedDestroyQueue.end();) {
        entry->first -= frame;
        if (entry->first <= 0) {
            due.push_back(entry->second);
            entry = m_delayedDestroyQueue.erase(entry);
        } else {
            ++entry;
        }
    }
    for (HeroObject* hero : due) {
        ReturnHeroObject(*hero);
    }
}

HeroObject& HeroViewController::makeHero()
{
    HeroObject::RegisterPrefabs();
    // The template set on the controller comes first; the resource path is the fallback.
    const Engine::Prefab* prefab
        = NovicePrefeb != nullptr ? NovicePrefeb : Engine::Resources::LoadPrefab(HeroObject::PrefabPath);
    Engine::GameObject& object = prefab->Instantiate(&GetTransform());
    HeroObject* hero = object.GetComponent<HeroObject>();
    if (hero == nullptr) {
        // The object already stands in the scene, so it is removed before the throw.
        object.Destroy();
        throw std::logic_error("The hero template holds no hero");
    }
    return *hero;
}

HeroObject& HeroViewController::getHeroObject()
{
    HeroObject* hero = nullptr;
    if (!m_heroPool.empty()) {
        hero = m_heroPool.back();
        m_heroPool.pop_back();
    } else {
        hero = &makeHero();
    }
    hero->Controller = this;
    hero->Owner().SetActive(true);
    // LateUpdate takes a hero off the playing list before pooling it, so a hit means that order
    // was broken. It is only logged.
    if (std::find(m_playingHeros.begin(), m_playingHeros.end(), hero) != m_playingHeros.end()) {
        Platform::Log::Error("Found it!");
    }
    // During a tower or raid fight the hero stays off the playing list, so LateUpdate does not
    // update it.
    if (!Shell::ShellTowerLink->IsFighting() && !Shell::ShellRaidLink->IsFighting()) {
        m_playingHeros.push_back(hero);
    }
    return *hero;
}

HeroObject& HeroViewController::getHeroObjectWithoutPooling()
{
    // The hero is always newly built and is put on no playing list here, unlike one from
    // getHeroObject.
    HeroObject& hero = makeHero();
    hero.Controller = this;
    hero.Owner().SetActive(true);
    return hero;
}

void HeroViewController::ReturnHeroObject(HeroObject& hero)
{
    hero.ReturnHeroAnimation();
    // Out of the records' and the battle's lists before the state goes back to its pool, so nothing reaches a
    // state that another hero may take next.
    if (hero.CurrentState() != nullptr) {
        Model::ObjectsStatus::Instance().RemoveHero(hero);
    }
    Model::BattleModel::Instance().LeaveField(hero);
    HeroState::LeaveVillage(hero);
    // A second return before the next LateUpdate must not queue the hero twice.
    if (std::find(m_returingQueue.begin(), m_returingQueue.end(), &hero) == m_returingQueue.end()) {
        m_returingQueue.push_back(&hero);
    }
    // A delayed return still pending is dropped, or it would later take the object away from the
    // hero that reuses it.
    m_delayedDestroyQueue.erase(std::remove_if(m_delayedDestroyQueue.begin(), m_delayedDestroyQueue.end(),
                                    [&hero](const auto& entry) { return entry.second == &hero; }),
        m_delayedDestroyQueue.end());
    for (Engine::GameObject* part : {hero.SpecialName ? &hero.SpecialName->Owner() : nullptr, hero.SpecialIndicator,
             hero.HPProgressFrame ? &hero.HPProgressFrame->Owner() : nullptr,
             hero.HPProgress ? &hero.HPProgress->Owner() : nullptr}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    hero.GetTransform().SetParent(&GetTransform());
    hero.Owner().SetActive(false);
    // The state is given back while the hero still points to it. A state that calls this method on
    // its own hero must not rely on its members afterwards, since another hero may take it.
    if (HeroState* state = hero.CurrentState()) {
        state->ReturnObject();
    }
    hero.ClearState();
}

void HeroViewController::DelayedDestroy(float seconds, HeroObject& hero)
{
    // The time runs down in LateUpdate, so it stands still while time is blocked. When one entry
    // of a hero falls due, its return also removes any others waiting.
    m_delayedDestroyQueue.emplace_back(seconds, &hero);
}

void HeroViewController::Forget(HeroObject& hero)
{
    // The lists hold plain pointers, so a hero about to be destroyed has to leave them all, or
    // LateUpdate could reach a dead object.
    for (auto* list : {&m_heroPool, &m_playingHeros, &m_returingQueue}) {
        list->erase(std::remove(list->begin(), list->end(), &hero), list->end());
    }
    m_delayedDestroyQueue.erase(std::remove_if(m_delayedDestroyQueue.begin(), m_delayedDestroyQueue.end(),
                                    [&hero](const auto& entry) { return entry.second == &hero; }),
        m_delayedDestroyQueue.end());
}

HeroObject& HeroViewController::LoadHero(HeroState& state)
{
    HeroObject& hero = getHeroObjectWithoutPooling();
    hero.LoadHero(state, this);
    return hero;
}

Model::IHeroObject& HeroViewController::createNoviceForClass(Model::StoreType type, bool isEnhanced)
{
    const auto cls = static_cast<std::int32_t>(type);
    HeroObject& hero = getHeroObject();
    // Only grade 1 exactly makes the novice epic; any other grade gives an ordinary one.
    const bool epic = Model::ZadaradeveStatus::Instance().getStatus(cls).GetGrade() == 1;
    Engine::Transform& at = hero.GetTransform();
    // Parent and position come before InitHero, so the hero is set up where it will stand; it
    // joins the records only after that.
    at.SetParent(&TownLayer());
    at.SetLocalPosition(heroGenSpot());
    at.SetLocalScale({1, 1, 1});
    hero.InitHero(cls, isEnhanced, epic, this);
    Model::ObjectsStatus::Instance().AddHero(hero);
    return hero;
}

Model::IHeroObject& HeroViewController::createSSClassHero(Model::StoreType type)
{
    HeroObject& hero = getHeroObject();
    Engine::Transform& at = hero.GetTransform();
    at.SetParent(&TownLayer());
    at.SetLocalPosition(m_ssClassHeroGenPosition);
    at.SetLocalScale({1, 1, 1});
    // The effect is a child of the town layer, not of the hero, so the spot is converted to that
    // layer.
    HeroObject::Effect(Model::EffectType::SSClassAppear, InTownLayer(at), &TownLayer());
    hero.InitSSClassHero(static_cast<std::int32_t>(type), this);
    Model::ObjectsStatus::Instance().AddHero(hero);
    return hero;
}

void HeroViewController::setWandering(Model::IHeroObject& hero)
{
    // A hero object of another kind is passed over silently.
    if (auto* object = dynamic_cast<HeroObject*>(&hero)) {
        object->setWandering();
    }
}

void HeroViewController::SetSpecialHero(Model::IHeroObject& hero)
{
    if (auto* object = dynamic_cast<HeroObject*>(&hero)) {
        object->SetSpecialHero();
    }
}

std::vector<Model::ITouchBonusTarget*> HeroViewController::VillageHeroes()
{
    const std::vector<HeroObject*>& village = HeroState::InVillagePurchasedHeros();
    // The caller gets its own list, so a hero leaving the village meanwhile does not disturb a
    // loop over it.
    return {village.begin(), village.end()};
}

std::vector<Model::ITouchBonusTarget*> HeroViewController::BattleHeroes()
{
    std::vector<Model::ITouchBonusTarget*> heroes;
    for (Model::IBattleHero* hero : Model::BattleModel::Instance().InFieldHeros()) {
        // Fighters in the field that are not HeroObjects are left out.
        if (auto* object = dynamic_cast<HeroObject*>(hero)) {
            heroes.push_back(object);
        }
    }
    return heroes;
}

void HeroViewController::ClearHeroLists()
{
    HeroState::ClearHeroLists();
}

void HeroViewController::CheckPieceFullIndicators()
{
    TownStrip* strip = TownStrip::Instance();
    if (strip == nullptr || strip->Grid == nullptr) {
        return;
    }
    strip->Grid->IterateAction([](QMViewController::UIReuseScrollViewCell& cell) {
        if (auto* store = dynamic_cast<StoreCell*>(&cell)) {
            store->CheckPieceFullIndicator(false);
        }
    });
}

Engine::Vector3 HeroViewController::heroGenSpot() const
{
    if (HeroGenSpot == nullptr) {
        return {};
    }
    const Engine::Vector3 at = HeroGenSpot->GetTransform().LocalPosition();
    auto& random = Platform::Random::Instance();
    const auto width = static_cast<float>(HeroGenSpot->Width());
    const auto height = static_cast<float>(HeroGenSpot->Height());
    const Engine::Vector2 pivot = HeroGenSpot->Pivot();
    // Position less pivot times size is the widget's lower left corner, and the random part
    // spreads over its whole area. At x 100, with width 40 and pivot 0.5, the result lies between
    // 80 and 120.
    return {
        at.x - pivot.x * width + random.Range(0.0f, width), at.y - pivot.y * height + random.Range(0.0f, height), 0};
}

Engine::Vector3 HeroViewController::getStorePositionByIndex(int index) const
{
    // The half step picks the middle of the store: with a start of 300 and a width of 200, index 2
    // gives 300 + 200 * 2.5 = 800.
    const float x = static_cast<float>(ResolutionHelper::StoreStartPositionX())
        + static_cast<float>(ResolutionHelper::StoreWidth) * (static_cast<float>(index) + 0.5f);
    return {x, ResolutionHelper::StorePositionY(), 0};
}

Engine::Vector3 HeroViewController::getPortalPosition()
{
    // The portal's place is worked out only after a land change and then kept. Without a portal
    // the flag stays set and the last known position is returned.
    if (m_bLandStatusChanged && Portal != nullptr) {
        m_portalPosition = InTownLayer(Portal->GetTransform());
        m_bLandStatusChanged = false;
    }
    return m_portalPosition;
}

Engine::Vector3 HeroViewController::RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, float angle)
{
    // Positive angles turn counterclockwise with y pointing up, and z is kept. The point (0, 10)
    // turned by 90 degrees around (0, 0) lands at (-10, 0).
    const float radians = angle * DegreesToRadians;
    const float dx = point.x - pivot.x;
    const float dy = point.y - pivot.y;
    return {pivot.x + std::cos(radians) * dx - std::sin(radians) * dy,
        pivot.y + std::sin(radians) * dx + std::cos(radians) * dy, point.z};
}

Engine::Vector3 HeroViewController::BattleFieldPosition(float distanceFactor) const
{
    auto& random = Platform::Random::Instance();
    const float angle = random.Range(BattlePositionMinAngle, BattlePositionMaxAngle);
    // The hero starts straight above the monster at this radius and is then turned by the random
    // angle. A guide length of 300 with a factor of 2 gives a radius of 100.
    const float r = m_battlePositionGuide / 6 * distanceFactor;
    Engine::Vector3 at = RotatePointAroundPivot(
        {m_monsterPosition.x, m_monsterPosition.y + r, m_monsterPosition.z}, m_monsterPosition, angle);
    // Shifts x by up to the jitter to either side, so heroes with like angles do not line up
    // exactly; the spot may leave the circle a little.
    at.x += random.Range(0.0f, 2 * BattlePositionJitter) - BattlePositionJitter;
    return at;
}

Engine::GameObject* HeroViewController::PaymentEffect(
    float x, float y, float z, std::int64_t amount, const std::string& icon)
{
    std::string picture = icon;
    // No icon means gold, and only then is the payment sound played; a caller that names an icon,
    // as the fame effect does, gets a silent balloon.
    if (picture.empty()) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound(SoundType::Payment, 0.2f, false);
        }
        picture = HeroPayment::GoldIcon;
    }
    return &HeroPayment::Show(TownLayer(), {x, y, z}, amount, picture).Owner();
}

void HeroViewController::PaymentEffectOnStore(std::int32_t type, std::int64_t amount)
{
    const int index = Model::LandStatus::Instance().FindStoreIndex(type);
    const Engine::Vector3 door = getStorePositionByIndex(index);
    PaymentEffect(door.x, door.y + StoreBalloonHeight, door.z, amount, "");
}

void HeroViewController::EarnFameEffectOnStore(std::int32_t type, std::int64_t amount)
{
    const int index = Model::LandStatus::Instance().FindStoreIndex(type);
    const Engine::Vector3 door = getStorePositionByIndex(index);
    PaymentEffect(door.x, door.y + FameBalloonHeight, door.z, amount, HeroPayment::FameIcon);
}

namespace {

SuperHeroStateDead* deadCaptain(const SuperHeroHouse* house)
{
    // No house, no captain and a captain in any other state all give null, so callers need a
    // single check.
    SuperHeroObject* captain = house != nullptr ? house->Captain() : nullptr;
    return captain != nullptr ? dynamic_cast<SuperHeroStateDead*>(captain->CurrentState()) : nullptr;
}

bool canPayRevive(const SuperHeroHouse* house)
{
    // The first test also rules out a null house before its price is asked. A price of zero or
    // less counts as not payable, even with enough stones.
    return deadCaptain(house) != nullptr && house->befCompletePrice() > 0
        && Model::CommonStatus::Instance().MagicStone.Value() >= house->befCompletePrice();
}

} // namespace

void HeroViewController::DoCaptainReviveComple()
{
    if (!canPayRevive(m_superHeroHouse.get())) {
        return;
    }
    // The answer can come after this controller is gone, so the callback holds a weak reference
    // and does nothing once it is empty.
    Engine::WeakRef<HeroViewController> self(this);
    YesOrNoPopup::Show(
        Model::TextManager::Instance().Get("CaptainReviveImmed", m_superHeroHouse->befCompletePrice()),
        [self] {
            if (HeroViewController* controller = self.Get()) {
                controller->doCaptainRevive();
            }
        },
        nullptr);
}

void HeroViewController::doCaptainRevive()
{
    // Tested again, because the captain's state, the price or the stones may have changed while
    // the popup was open.
    if (!canPayRevive(m_superHeroHouse.get())) {
        return;
    }
    // Paid before the revival, while the house still gives the price that was just tested.
    Model::CommonStatus::Instance().MagicStone.Sub(m_superHeroHouse->befCompletePrice());
    deadCaptain(m_superHeroHouse.get())->Revive();
}

Engine::Transform& HeroViewController::TownLayer() const
{
    // Without a scroll view the controller's own transform serves as the layer, so spawns and
    // effects still have a parent.
    return ScrollView != nullptr ? ScrollView->GetTransform() : GetTransform();
}

Engine::Vector3 HeroViewController::InTownLayer(const Engine::Transform& object) const
{
    return Model::PositionIn(object, TownLayer());
}

float HeroViewController::ScrollOffset() const
{
    return ScrollView != nullptr ? ScrollView->GetTransform().LocalPosition().x : 0;
}

float HeroViewController::ScrollWidth() const
{
    if (ScrollView != nullptr) {
        if (const auto* panel = ScrollView->GetComponent<UI::Panel>()) {
            return panel->ClipSize().x;
        }
    }
    // Zero stands for an unknown width, when the scroll view or its panel is absent.
    return 0;
}

} // namespace View
