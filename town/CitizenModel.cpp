/*
 * Works out from the normal floor and the CitizenChangeTimings table which citizen is captive,
 * where the rescue falls and what it pays. Up to the table's last floor the answers are looked up;
 * past it they are computed from CitizenChangeStep. The table must be filled and ascending, and
 * the step must not be zero. Town figures are reported through the two signals, and the one record
 * changed is fame.
 */
#include "town/CitizenModel.h"

#include <algorithm>
#include <stdexcept>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "platform/random/Random.h"

namespace Model {
namespace {

const CommonHeader::Int32Array& timings()
{
    return CommonHeader::Instance().CitizenChangeTimings;
}

int lastTiming()
{
    return timings().back().Value();
}

int changeStep()
{
    return CommonHeader::Instance().CitizenChangeStep.Value();
}

// The first citizen whose rescue floor is at least `floor`; Citizens when there is none.
int firstTimingAtLeast(int floor)
{
    const CommonHeader::Int32Array& t = timings();
    // In an ascending table this index is also the number of rescue floors below `floor`, which
    // NumberOfRescuedCitizen relies on.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].Value() >= floor) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(t.size());
}

} // namespace

int CitizenModel::normalFloor()
{
    return CommonStatus::DungeonFloor(0)->Value();
}

int CitizenModel::CurrentKidnapedCitizen() const
{
    const int f = normalFloor();
    if (f + 1 <= lastTiming()) {
        // The search starts at f + 1 because a citizen whose rescue floor equals f is already
        // free.
        return firstTimingAtLeast(f + 1);
    }
    // With a last rescue floor of 100 and a step of 10, floors 100 to 109 give 0, 110 gives 1 and
    // 200 wraps to 0.
    return (f - lastTiming()) / changeStep() % Citizens;
}

int CitizenModel::CurrentKidnapedCitizenRescueWave() const
{
    const int f = normalFloor();
    const int last = lastTiming();
    if (f + 1 <= last) {
        return timings().at(static_cast<std::size_t>(CurrentKidnapedCitizen())).Value();
    }
    // The next step strictly above f: with 100 and 10, floors 100 and 109 give 110, and floor 110
    // gives 120.
    return last + changeStep() * ((f - last) / changeStep() + 1);
}

int CitizenModel::NumberOfRescuedCitizen() const
{
    const int p = std::min(normalFloor() + 1, CommonHeader::Instance().NormalDungeonClearFloor.Value());
    int rescued = firstTimingAtLeast(p);
    // Takes back the 1 added above: with 100 and 10, floor 110 makes p 111 and beyond 10, so one
    // more rescue counts.
    const int beyond = p - lastTiming() - 1;
    if (beyond > 0) {
        rescued += beyond / changeStep();
    }
    return rescued;
}

int CitizenModel::KidnapedCitizenReward(int level) const
{
    const int last = lastTiming();
    if (level > last) {
        return (level - last) % changeStep() == 0 ? CommonHeader::Instance().CitizenReward.Value() : 0;
    }
    const CommonHeader::Int32Array& t = timings();
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k].Value() == level) {
            // The rewards run parallel to the timings, so they need an entry at the same index.
            return CommonHeader::Instance().CitizenRewardSteps.at(k).Value();
        }
    }
    return 0;
}

void CitizenModel::RescueKidnapedCitizen()
{
    // No mark of the payment is kept, so this must run once per floor reached.
    CommonStatus::Instance().Fame.Add(KidnapedCitizenReward(normalFloor()));
}

void CitizenModel::SetCitizenInVillage()
{
    const int f = normalFloor();
    if (f + 1 < lastTiming()) {
        const CommonHeader::Int32Array& t = timings();
        for (std::size_t i = 0; i < t.size() && t[i].Value() < f + 1; ++i) {
            CitizenPlaced(static_cast<int>(i));
        }
        return;
    }
    // -1 matches no citizen, so a cleared dungeon places all ten.
    const int captive = CommonStatus::Instance().IsDungeonCleared() ? -1 : CurrentKidnapedCitizen();
    for (int citizen = 0; citizen < Citizens; ++citizen) {
        if (citizen == captive) {
            CitizenKidnapped(citizen);
        } else {
            CitizenPlaced(citizen);
        }
    }
}

std::string CitizenModel::RandomMessageForKidnappedCitizen() const
{
    std::vector<std::vector<LanguageFreeText>> groups = TextManager::KidnappedCitizenMessages();
    // Leaving here also keeps the modulo below from dividing by zero.
    if (groups.empty()) {
        return {};
    }
    const std::size_t captive = static_cast<std::size_t>(CurrentKidnapedCitizen());
    std::vector<LanguageFreeText>& group = groups[captive < groups.size() ? captive : captive % groups.size()];
    if (group.empty()) {
        return {};
    }
    return group[static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(group.size())))].Get();
}

std::string_view CitizenModel::CitizenSkin(int who)
{
    static constexpr std::array<std::string_view, Citizens> skins{"23_citizen01", "24_citizen02", "25_citizen03",
        "26_citizen04", "27_citizen05", "28_citizen06", "29_citizen07", "30_citizen08", "31_citizen09", "32_citizen10"};
    if (who < 0 || who >= Citizens) {
        throw std::invalid_argument("Citizen " + std::to_string(who) + " does not exist");
    }
    return skins[static_cast<std::size_t>(who)];
}

} // namespace Model
