/*
 * Keeps the town's lands, a map from store class to land index, and the marks for swapping two
 * lands in step with each other. Stores come in by loading, by purchase or by force, and each path
 * updates the map in the same call, so lookups by class need not scan the lands. The mutex covers
 * changes to the list's length and order against a save on another thread; the private openLand
 * and the public BuildStoreToEmptyLand do not take it themselves. Placing a store also reports to
 * the package record.
 */
#include "data/LandStatus.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StoreType.h"
#include "data/link/IHeroRecordsLink.h"
#include "data/link/ITownRecordsLink.h"

namespace Model {
namespace {

constexpr std::size_t LandBytes = 16;

// Accepts 0 up to NumberOfClass - 1; NumberOfClass itself is a count, not a class.
bool isStoreClass(int storeType)
{
    return storeType >= 0 && storeType < static_cast<int>(StoreType::NumberOfClass);
}

} // namespace

void LandStatus::Initialize()
{
    const std::lock_guard lock(m_landsLock);
    m_Lands.clear();
    m_isMarkedForSwitch.clear();
    m_storeIndexs.clear();
    m_nSwitchStatusCount = 0;
    LocalVersion.SetValue(CurrentLocalVersion);
}

void LandStatus::Reset()
{
    {
        // The inner block releases the lock before the link call below. That call puts stores on
        // new lands, and opening a land takes this same non-recursive mutex, so holding it here
        // would deadlock.
        const std::lock_guard lock(m_landsLock);
        m_Lands.clear();
        m_isMarkedForSwitch.clear();
        m_storeIndexs.clear();
    }
    TownRecordsLink->ResetLandStatus();
    m_nSwitchStatusCount = 0;
}

void LandStatus::Save(QMModel::MemoryStream& stream)
{
    // Held over both the count and the lands, so a land opened meanwhile on another thread cannot
    // make the written count differ from the number of lands that follow it.
    const std::lock_guard lock(m_landsLock);
    RecordHeader.Save(stream, LocalVersion, CurrentLocalVersion);
    Status::Save(stream, static_cast<std::int32_t>(m_Lands.size()));
    for (const std::unique_ptr<Land>& land : m_Lands) {
        land->Save(stream);
    }
}

bool LandStatus::Load(QMModel::MemoryStream& stream, std::int32_t globalVersion)
{
    // Another local version is refused before the lands in memory are cleared.
    if (RecordHeader.Load(stream, globalVersion, LocalVersion) != CurrentLocalVersion) {
        return false;
    }
    const std::lock_guard lock(m_landsLock);
    m_Lands.clear();
    m_isMarkedForSwitch.clear();
    m_storeIndexs.clear();
    m_nSwitchStatusCount = 0;
    const std::int32_t count = LoadCount(stream, LandBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        auto land = std::make_unique<Land>();
        land->Load(stream, CurrentLocalVersion);
        // Each pass appends exactly one land, so i is also the index this land gets in m_Lands.
        // Stores still being built enter the map too.
        if (land->HoldsStore()) {
            // Other records are indexed by the class, and a class stands on one land only.
            if (!isStoreClass(land->StoreType()) || !m_storeIndexs.emplace(land->StoreType(), i).second) {
                return false;
            }
        }
        // Marks are not saved; they are kept one per land and start unset.
        m_isMarkedForSwitch.push_back(false);
        m_Lands.push_back(std::move(land));
    }
    return true;
}

Land::State LandStatus::getLandState(int idx) const
{
    if (idx < 0 || idx >= Count()) {
        return Land::State::NotOpend;
    }
    return m_Lands[static_cast<std::size_t>(idx)]->getState();
}

int LandStatus::FindStoreIndex(int storeType) const
{
    // Finds stores under construction as well, since the map lists them from the moment building
    // starts.
    const auto found = m_storeIndexs.find(storeType);
    return found == m_storeIndexs.end() ? -1 : found->second;
}

int LandStatus::StoreCountInclusiveConstruction() const
{
    int count = 0;
    for (const std::unique_ptr<Land>& land : m_Lands) {
        if (land->Store() >= 0) {
            ++count;
        }
    }
    return count;
}

int LandStatus::StoreCountExclusiveConstuction() const
{
    int count = 0;
    for (const std::unique_ptr<Land>& land : m_Lands) {
        // Goes by the state, so a store still being built is left out.
        const Land::State state = land->getState();
        if (state == Land::State::Store || state == Land::State::BrokenStore) {
            ++count;
        }
    }
    return count;
}

int LandStatus::OpenLand()
{
    const std::lock_guard lock(m_landsLock);
    return openLand();
}

// The caller must hold m_landsLock. The mark list grows with the land list because both are read
// with the same index.
int LandStatus::openLand()
{
    m_Lands.push_back(std::make_unique<Land>(Land::State::EmptyLand));
    m_isMarkedForSwitch.push_back(false);
    RoadStatus::Instance().landPurchased();
    return Count() - 1;
}

int LandStatus::BuyStoreOnNewLand(int storeType)
{
    // The build time is fetched before the other overload takes the lock, so a failure there
    // changes nothing.
    return BuyStoreOnNewLand(storeType, HeroRecordsLink->DefaultBuildTime(storeType));
}

int LandStatus::BuyStoreOnNewLand(int storeType, float buildTime)
{
    const std::lock_guard lock(m_landsLock);
    // Refused before the land and its road slots exist, so a refusal leaves nothing behind to be saved.
    refuseSecondLand(storeType);
    const int index = openLand();
    BuildStoreToEmptyLand(storeType, buildTime);
    return index;
}

// Takes no lock, because BuyStoreOnNewLand calls it with the lock already held and a second lock
// would deadlock.
bool LandStatus::BuildStoreToEmptyLand(int storeType, float buildTime)
{
    for (int i = 0; i < Count(); ++i) {
        Land& land = *m_Lands[static_cast<std::size_t>(i)];
        if (land.getState() != Land::State::EmptyLand) {
            continue;
        }
        // Checked only once an empty land is found: without one the answer is false even for a
        // class that already stands. It has to come before StartBuildStore, so that a throw leaves
        // the land empty.
        refuseSecondLand(storeType);
        land.StartBuildStore(storeType, buildTime);
        m_storeIndexs[storeType] = i;
        // The store is already on its land and in the map here, so the score is computed from the
        // finished change.
        TownRecordsLink->CalculateBuildScore();
        storePlaced(storeType);
        return true;
    }
    return false;
}

bool LandStatus::SetLandForce(int idx, int storeType)
{
    if (idx < 0 || idx >= Count()) {
        return false;
    }
    // The class may already stand on idx itself; only a different land refuses it.
    const int standing = FindStoreIndex(storeType);
    if (standing >= 0 && standing != idx) {
        return false;
    }
    Land& land = *m_Lands[static_cast<std::size_t>(idx)];
    // The land's earlier class no longer stands anywhere.
    if (land.HoldsStore() && FindStoreIndex(land.StoreType()) == idx) {
        m_storeIndexs.erase(land.StoreType());
    }
    land.SetStore(storeType);
    land.setState(Land::State::Store);
    m_storeIndexs[storeType] = idx;
    storePlaced(storeType);
    return true;
}

// A store that finishes here needs no change to the map, which has listed it since building began.
void LandStatus::DoConstruction(float delta)
{
    for (const std::unique_ptr<Land>& land : m_Lands) {
        land->doConstruction(delta);
    }
}

bool LandStatus::ChangeAndTestSwitchStatus(int idx)
{
    if (m_nSwitchStatusCount < 2) {
        const std::size_t at = static_cast<std::size_t>(idx);
        // at() throws for a bad index before the count changes. Marking the same land again takes
        // the mark back, so the count returns from 1 to 0 and no swap follows.
        const bool marked = !m_isMarkedForSwitch.at(at);
        m_isMarkedForSwitch[at] = marked;
        m_nSwitchStatusCount += marked ? 1 : -1;
    }
    if (m_nSwitchStatusCount == 2) {
        DoSwitch();
        return true;
    }
    return false;
}

void LandStatus::DoSwitch()
{
    m_nSwitchStatusCount = 0;
    int first = -1;
    for (int i = 0; i < Count(); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (!m_isMarkedForSwitch[at]) {
            continue;
        }
        m_isMarkedForSwitch[at] = false;
        if (first < 0) {
            first = i;
            continue;
        }
        Land& a = *m_Lands[static_cast<std::size_t>(first)];
        Land& b = *m_Lands[at];
        // Only lands with a store are in the map; an empty land's type means nothing.
        if (b.HoldsStore()) {
            // The map is pointed at the new places. With class 4 on land 1 and class 7 on land 3,
            // class 7 gets index 1 and class 4 gets index 3, and then the lands trade places.
            m_storeIndexs[b.StoreType()] = first;
        }
        if (a.HoldsStore()) {
            m_storeIndexs[a.StoreType()] = i;
        }
        const std::lock_guard lock(m_landsLock);
        // Only the owning pointers change places; the Land objects stay where they are in memory,
        // so references from getLand remain valid.
        std::swap(m_Lands[static_cast<std::size_t>(first)], m_Lands[at]);
        break;
    }
    ClearSwitchState();
}

void LandStatus::ClearSwitchState()
{
    for (std::size_t i = 0; i < m_isMarkedForSwitch.size(); ++i) {
        m_isMarkedForSwitch[i] = false;
    }
    m_nSwitchStatusCount = 0;
}

void LandStatus::refuseSecondLand(int storeType) const
{
    if (FindStoreIndex(storeType) >= 0) {
        throw std::invalid_argument("A store of class " + std::to_string(storeType) + " already stands in the town");
    }
}

void LandStatus::storePlaced(int storeType)
{
    // Runs for every way of placing a store in play; setting the package bit again has no further
    // effect.
    if (storeType == static_cast<int>(StoreType::Merchant)) {
        PackageStatus::Instance().Set(PackageApplyStatus::PKG_No6_Merchant);
    }
}

} // namespace Model
