/*
 * Keeps a table of started item views and ties each one's picture and active flag to the saved
 * placement. Start enters the view in the table, listens for placements and reads the current
 * state once; OnDestroy takes it out again. Derived views get their effect value, town check and
 * effect spawning from here.
 */
#include "dungeon/view/DungeonDecoItem.h"

#include <array>

#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Sprite.h"
#include "shell/Director.h"

namespace View {
namespace {

std::array<Engine::WeakRef<DungeonDecoItem>, Model::DungeonDecoStatus::NUMBER_OF_ITEMS> s_views;

std::size_t slotOf(DungeonDecoItem::Items item)
{
    // The turrets' one view answers for all three.
    if (item == DungeonDecoItem::Items::Turret2 || item == DungeonDecoItem::Items::Turret3) {
        item = DungeonDecoItem::Items::Turret1;
    }
    return static_cast<std::size_t>(item);
}

} // namespace

DungeonDecoItem* DungeonDecoItem::Find(Items item)
{
    const std::size_t slot = slotOf(item);
    // An item outside the table gives null here, whereas Start and OnDestroy throw through at().
    return slot < s_views.size() ? s_views[slot].Get() : nullptr;
}

void DungeonDecoItem::Start()
{
    s_views.at(slotOf(m_item)) = Engine::WeakRef<DungeonDecoItem>(this);
    m_placed = Model::DungeonDecorationModel::Instance().ItemPlaced.Connect([this](Items placed) {
        // Each started view hears every placement. Comparing through Find lets the turret view,
        // entered under Turret1, also answer for Turret2 and Turret3.
        if (Find(placed) == this) {
            Purchased(placed);
        }
    });
    // Picks up an item placed before this view started, for which no signal will come.
    Purchased(m_item);
}

void DungeonDecoItem::OnDestroy()
{
    Engine::WeakRef<DungeonDecoItem>& slot = s_views.at(slotOf(m_item));
    if (slot.Get() == this) {
        slot = {};
    }
}

void DungeonDecoItem::Purchased(Items)
{
    m_bActive = Model::DungeonDecoStatus::Instance().IsPlaced(m_item);
    ItemImage->Owner().SetActive(m_bActive);
}

std::int32_t DungeonDecoItem::Effect() const
{
    return Model::DungeonDecorationModel::Instance().GetEffect(m_item);
}

bool DungeonDecoItem::InTown()
{
    Director* director = Director::Find();
    // With no director the game counts as in town, so the timed items run.
    return director == nullptr || director->GetGameState() == GameState::InTown;
}

void DungeonDecoItem::MakeEffectAtItem(Model::EffectType type) const
{
    EffectManager::MakeEffect(type, 0, 0, 0, &ItemImage->GetTransform());
}

} // namespace View
