/*
 * Spends a saved stock of seconds and harvests soul stones while some is left. AddTime and Step
 * both change the stock and then call Purchased, which derives the active flag and picture from
 * it.
 */
#include "dungeon/view/DungeonDecoSoulstoneCollector.h"

#include "data/DungeonDecoStatus.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"

namespace View {
namespace {

QMModel::SecValueDouble& remainTime()
{
    return Model::DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime;
}

} // namespace

void DungeonDecoSoulstoneCollector::AddTime(float seconds)
{
    remainTime().SetValue(remainTime().Value() + seconds);
    // An inactive object would get no LateUpdate, and the new time would never run down.
    if (!Owner().ActiveSelf()) {
        Owner().SetActive(true);
    }
    Purchased(Item());
}

void DungeonDecoSoulstoneCollector::Purchased(Items)
{
    // Replaces the base's placement check: time left is what makes this item active.
    m_bActive = remainTime().Value() > 0;
    ItemImage->Owner().SetActive(m_bActive);
}

void DungeonDecoSoulstoneCollector::LateUpdate()
{
    Step(Engine::Time::DeltaTime());
}

void DungeonDecoSoulstoneCollector::Step(float seconds)
{
    if (!InTown()) {
        return;
    }
    const double left = remainTime().Value();
    if (left <= 0) {
        return;
    }
    const double after = left - seconds;
    // Clamped so the saved time never goes below zero: 0.01 s left and a 0.02 s frame store 0.
    remainTime().SetValue(after > 0 ? after : 0);
    Purchased(Item());
    // The frame that uses up the time collects nothing.
    if (m_bActive) {
        SoulstoneDrop::Harvest();
    }
}

} // namespace View
