/*
 * Creates the captain and shows its revive countdown on the house. The constructor takes the
 * widgets from the controller, and Prepare then instantiates the captain, registers it with the
 * shared models and gives it either the loaded dead state or a fresh start. During a revive,
 * ShowReviveProgress switches the widgets and SetReviveProgress feeds them time and price. Widgets
 * may be null and are then skipped, but a missing captain template makes Prepare throw.
 */
#include "dungeon/view/SuperHeroHouse.h"

#include <memory>
#include <stdexcept>

#include "data/ObjectsStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroObject.h"
#include "dungeon/view/SuperHeroStateDead.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/text/StringFormat.h"
#include "town/view/Timer.h"

namespace View {

namespace {

SuperHeroHouse* s_instance = nullptr;

constexpr float Grey = 0.5f;

} // namespace

SuperHeroHouse* SuperHeroHouse::Instance()
{
    return s_instance;
}

std::int32_t SuperHeroHouse::RevivePrice(std::int32_t remainSec)
{
    // A partly used block costs a whole gem, and zero seconds still costs one: 0, 299 and 300 give
    // 1, 301 gives 2, 600 gives 2.
    const std::int32_t started = remainSec % SecondsPerGem != 0 || remainSec == 0 ? 1 : 0;
    return remainSec / SecondsPerGem + started;
}

SuperHeroHouse::SuperHeroHouse(HeroViewController& controller)
    : SuperHeroPrefeb(controller.SuperHeroPrefeb)
    , m_Controller(controller)
    , m_entrance(controller.SuperHeroGenSpot)
{
    s_instance = this;
    reviveTimer = controller.SuperHeroReviveTimer;
    CompleteButton = controller.CaptainReviveCompleteButton;
    CompletePrice = controller.CaptainReviveCompletePrice;
    if (controller.SuperHeroHouseObject != nullptr) {
        HouseImage = controller.SuperHeroHouseObject->GetComponent<UI::Sprite>();
    }
}

SuperHeroHouse::~SuperHeroHouse()
{
    // A newer house may have replaced this one, and its registration must survive.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void SuperHeroHouse::Prepare()
{
    if (SuperHeroPrefeb == nullptr) {
        throw std::logic_error("The captain's house has no captain template");
    }
    Engine::GameObject& made = SuperHeroPrefeb->Instantiate(&m_Controller.TownLayer());
    m_captain = made.GetComponent<SuperHeroObject>();
    if (m_captain == nullptr) {
        made.Destroy();
        throw std::logic_error("The captain template holds no captain");
    }
    m_captain->Controller = &m_Controller;
    Model::ObjectsStatus& objects = Model::ObjectsStatus::Instance();
    objects.SuperHero = m_captain;
    Model::BattleModel::Instance().SetSuperHero(m_captain);
    // Taking the state out leaves the slot empty, so it is used once. A loaded state that is not a
    // dead captain's is freed when Prepare ends.
    std::unique_ptr<Model::IHeroState> loaded = std::move(objects.LoadedSuperHero);
    if (auto* dead = dynamic_cast<SuperHeroStateDead*>(loaded.get())) {
        // Ownership passes to the new pointer below; without the release two owners would delete
        // the same state.
        loaded.release();
        m_captain->LoadHero(std::unique_ptr<SuperHeroState>(dead), &m_Controller);
    } else {
        m_captain->InitHero(&m_Controller);
    }
    made.SetActive(true);
}

Engine::Vector3 SuperHeroHouse::GenSpot() const
{
    if (m_entrance == nullptr) {
        return {};
    }
    return m_Controller.InTownLayer(m_entrance->GetTransform());
}

void SuperHeroHouse::tint(bool grey)
{
    if (HouseImage != nullptr) {
        const float shade = grey ? Grey : 1.0f;
        HouseImage->SetColour({shade, shade, shade, HouseImage->Alpha()});
    }
}

void SuperHeroHouse::SetReviveProgress(std::int32_t remainSec, float progress)
{
    if (reviveTimer != nullptr) {
        reviveTimer->setProgress(progress);
        // Minutes and seconds with two digits each: 125 seconds show as 02:05.
        reviveTimer->setLabel(Platform::StringFormat::Format("{0:0#}:{1:0#}", {remainSec / 60, remainSec % 60}));
    }
    tint(progress < 1);
    const std::int32_t price = RevivePrice(remainSec);
    // The label is rewritten only when the price changes, not at each countdown step.
    if (price != m_befCompletePrice) {
        if (CompletePrice != nullptr) {
            CompletePrice->SetText(Platform::StringFormat::Format("{0:#,###}", {price}));
        }
        m_befCompletePrice = price;
    }
}

void SuperHeroHouse::ShowReviveProgress(bool show)
{
    tint(show);
    if (reviveTimer != nullptr) {
        reviveTimer->Owner().SetActive(show);
    }
    if (CompleteButton != nullptr) {
        CompleteButton->SetActive(show);
    }
    if (show) {
        // No price is ever -1, so the next SetReviveProgress is sure to write the label.
        m_befCompletePrice = -1;
    }
}

} // namespace View
