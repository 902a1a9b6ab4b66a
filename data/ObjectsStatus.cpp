/*
 * Holds two saved waiting times beside the town's run-time objects. A save writes only the times,
 * while a load reads either them or the captain states of the old layout, and then checks the
 * times in both cases. AllHeros holds plain pointers that it does not own, so a state must be
 * removed or switched before it is destroyed.
 */
#include "data/ObjectsStatus.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "data/CommonHeader.h"
#include "data/link/IDungeonRecordsLink.h"
#include "framework/model/QMBinaryStream.h"
#include "platform/random/Random.h"

namespace Model {

const QMModel::Status::FieldTable<ObjectsStatus> ObjectsStatus::Fields{
    {&ObjectsStatus::BossMonsterWaitingTime, 1}, {&ObjectsStatus::SpecialHeroWaitingTime, 1}};

void ObjectsStatus::Initialize()
{
    AllHeros.clear();
    LoadedHeros.clear();
    LocalVersion.SetValue(0);
    BossMonsterWaitingTime.SetValue(0);
    SpecialHeroWaitingTime.SetValue(0);
    // Reset draws the touch-bonus counters from CommonHeader, whose five conditions must therefore
    // be in place before this record is initialized.
    Reset();
}

bool ObjectsStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = RecordHeader.Load(stream, version, LocalVersion);
    if (localVersion == NewestVersion) {
        Fields.Load(stream, *this, localVersion);
    } else if (localVersion == 0) {
        loadOldCaptainStates(stream, version);
    }
    for (QMModel::SecValueFloat* const waited : {&BossMonsterWaitingTime, &SpecialHeroWaitingTime}) {
        // Written as a negated range test so that NaN, which fails both comparisons, is also
        // replaced by 0. A value of 2400 stays, while 2400.5 and -1 become 0.
        if (!(waited->Value() >= 0 && waited->Value() <= MaxWaitingTime)) {
            waited->SetValue(0);
        }
    }
    return true;
}

void ObjectsStatus::loadOldCaptainStates(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t count = Status::LoadCount(stream, 1);
    if (count == 0) {
        return;
    }
    QMModel::QMBinaryStream binary(stream);
    for (std::int32_t i = 0; i < count; ++i) {
        // Every state has to be read to move the stream past it, but each one replaces and frees
        // the one before, so the last one is kept.
        LoadedSuperHero = DungeonRecordsLink->LoadSuperHeroState(binary, version);
    }
}

void ObjectsStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void ObjectsStatus::Reset()
{
    AllHeros.clear();
    LoadedHeros.clear();
    // The view is only forgotten, not destroyed, as it is not owned here; the loaded captain state
    // below is owned and is freed.
    SuperHero = nullptr;
    LoadedSuperHero.reset();
    BossMonsterWaitingTime.SetValue(0);
    SpecialHeroWaitingTime.SetValue(0);
    const CommonHeader& header = CommonHeader::Instance();
    for (std::size_t i = 0; i < NumberOfTouchBonuses; ++i) {
        HeroTouchBonusStatus[i].SetValue(header.HeroTouchBonusCondition[i]->RandomChoice());
    }
}

void ObjectsStatus::AddHero(const IHeroObject& hero)
{
    AllHeros.push_back(hero.State());
}

void ObjectsStatus::RemoveHero(const IHeroObject& hero)
{
    // Compares state pointers, not hero numbers, and removes the first match; an unlisted hero
    // changes nothing.
    const auto found = std::find(AllHeros.begin(), AllHeros.end(), hero.State());
    if (found != AllHeros.end()) {
        AllHeros.erase(found);
    }
}

void ObjectsStatus::switchHeroState(const IHeroState& from, IHeroState& to)
{
    // By the state itself: a state outside the town (a tower or raid fighter's) may carry a town hero's number.
    const auto found = std::find(AllHeros.begin(), AllHeros.end(), &from);
    if (found != AllHeros.end()) {
        *found = &to;
    }
}

void ObjectsStatus::SetActiveAllHero(bool active)
{
    for (IHeroState* const state : AllHeros) {
        // An entry without a state or without a view object is passed over.
        IHeroObject* const hero = state != nullptr ? state->Parent() : nullptr;
        if (hero == nullptr) {
            continue;
        }
        try {
            hero->SetActive(active);
        } catch (const std::exception&) {
            // One hero's broken view must not keep the others as they were.
        }
    }
    if (SuperHero != nullptr) {
        SuperHero->SetActive(active);
    }
}

IHeroObject* ObjectsStatus::ChooseHeroInVilage() const
{
    if (AllHeros.empty()) {
        return nullptr;
    }
    // Drawn from the size of the whole list, before the walking heroes are picked out, so k can
    // exceed their number.
    const int k = Platform::Random::Instance().Range(1, 2 * static_cast<int>(AllHeros.size()) + 1);
    std::vector<IHeroState*> walking;
    std::copy_if(AllHeros.begin(), AllHeros.end(), std::back_inserter(walking),
        [](const IHeroState* state) { return state != nullptr && state->IsNoviceOrGoingToPortal(); });
    if (walking.empty()) {
        return nullptr;
    }
    // The k-th walking hero, counting round the list as often as needed.
    return walking[static_cast<std::size_t>(k - 1) % walking.size()]->Parent();
}

} // namespace Model
