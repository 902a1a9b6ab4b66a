/*
 * Runs two clocks from the player's touches: an idle clock that breaks stores, and a rapid-run
 * clock that ends in the block popup. addTime advances the first; ResetTiming clears it and passes
 * the touch on to examineRhythm. While m_bIsShowing is set, touches change neither clock, until
 * MacroBlockClosed clears the flag.
 */
#include "town/StoreBrakerModel.h"

#include <memory>
#include <string>
#include <vector>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "framework/model/Util.h"
#include "platform/random/Random.h"
#include "town/Slack.h"

namespace Model {

StoreBrakerModel::StoreBrakerModel()
    : m_commonHeader(CommonHeader::Instance())
{
}

StoreBrakerModel& StoreBrakerModel::Instance()
{
    static StoreBrakerModel instance;
    return instance;
}

void StoreBrakerModel::addTime(float seconds)
{
    if (m_bBlockedTimeSpend) {
        return;
    }
    // The buff empties the clock but leaves m_storesCanBroken, so a town already past its first
    // break waits the repeat time afterwards, not the initial one, unless a touch comes.
    if (BuffStatus::Instance().HasBuff(BuffStatus::Type::SAFE_STORE)) {
        m_noTouchSpendTime.SetValue(0);
        return;
    }
    m_noTouchSpendTime.Add(seconds);
    const float threshold = static_cast<float>(m_storesCanBroken ? m_commonHeader.StoreBrokenRepeatTime.Value()
                                                                 : m_commonHeader.StoreBrokenInitialTime.Value());
    if (m_noTouchSpendTime.Value() >= threshold) {
        // Subtracting keeps the overshoot: with a threshold of 60, a clock at 60.5 goes on from
        // 0.5. The wait is spent even when breakStore finds no standing store.
        m_noTouchSpendTime.Sub(threshold);
        m_storesCanBroken = true;
        breakStore();
    }
}

void StoreBrakerModel::breakStore()
{
    LandStatus& lands = LandStatus::Instance();
    std::vector<int> candidates;
    for (int i = 0; i < lands.Count(); ++i) {
        if (lands.getLandState(i) == Land::State::Store) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        return;
    }
    // Range leaves out its upper bound, so the pick is a valid index into candidates.
    const int pick = Platform::Random::Instance().Range(0, static_cast<int>(candidates.size()));
    lands.getLand(candidates[static_cast<std::size_t>(pick)]).setState(Land::State::BrokenStore);
}

void StoreBrakerModel::ResetTiming()
{
    if (m_bIsShowing) {
        return;
    }
    m_noTouchSpendTime.SetValue(0);
    m_storesCanBroken = false;
    examineRhythm();
}

void StoreBrakerModel::examineRhythm()
{
    const std::int64_t now = QMModel::Util::GetTickCount();
    // A gap of exactly 100 ms still counts as rapid. A period of 0 means no run; the second touch
    // of a run sets its start, so the 1,200,000 ms count from there. Reaching the limit does not
    // clear the run, so while no popup shows each further rapid touch asks for the block again.
    if (now - last_refresh_timing > MinThreshouldForMacroCheck) {
        continuous_refhsing_period = 0;
    } else if (continuous_refhsing_period == 0) {
        continuous_refhsing_period = now;
    } else if (now - continuous_refhsing_period >= ThroushouldForMacro) {
        ShowMacroBlock();
    }
    last_refresh_timing = now;
}

void StoreBrakerModel::ShowMacroBlock()
{
    // Without a popup nothing blocks the touches, and no block is reported.
    if (!m_bIsShowing) {
        MacroBlockRequested();
    }
}

void StoreBrakerModel::MacroBlockShown()
{
    m_bIsShowing = true;
    const CommonStatus& common = CommonStatus::Instance();
    Slack report;
    report.addParam("IsPurchased", common.IsPurchasedUser() ? "True" : "False");
    report.addParam("Gem", std::to_string(common.MagicStone.Value()));
    report.addParam("Used Gem", std::to_string(common.CMagicStone.Value()));
    m_push = report.Push(Slack::Channel::MacroUsers, "Macro blocked");
}

int StoreBrakerModel::DrawMacroBlockCode()
{
    return Platform::Random::Instance().Range(MacroCodeMin, MacroCodeMax + 1);
}

// The match is on text, not on value: 1234 with blanks around it passes for the code 1234, but
// 01234 and 1,234 fail. Text of blanks alone is refused before the substring is cut.
bool StoreBrakerModel::IsMacroBlockCode(std::string_view typed, int code)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = typed.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t last = typed.find_last_not_of(blanks);
    return typed.substr(first, last - first + 1) == std::to_string(code);
}

} // namespace Model
