/*
 * Holds the captain's script: each state maps to an ordered list of text keys, each paired with
 * the picture that goes with it. The texts are looked up when a list is asked for and nothing is
 * kept between calls. The state passed in picks the talk and need not be the step now running: the
 * controller asks for CaptainAppear's line while it is still in FirstTouch.
 */
#include "services/tutorial/TutorialModel.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "data/text/TextManager.h"

namespace Model {
namespace {

// S: the standing captain; W: the captain with his sword.
constexpr bool S = true;
constexpr bool W = false;

using Lines = std::initializer_list<std::pair<const char*, bool>>;

// Keeps the order of the lines, which is the order the message box shows them in.
std::vector<TutorialMessage> messages(Lines lines)
{
    std::vector<TutorialMessage> list;
    for (const auto& [key, standing] : lines) {
        // Black on the message box, whatever colour the label has.
        std::string text = "[000000]";
        // The closing tag ends the colour opened above, so a text "Hello" becomes
        // "[000000]Hello[-]".
        text.append(TextManager::Instance().Get(key)).append("[-]");
        list.push_back({key, std::move(text), standing});
    }
    return list;
}

} // namespace

std::vector<TutorialMessage> TutorialModel::GetMessage(TutorialState state) const
{
    switch (state) {
    case TutorialState::WaitForCitizenMessage:
        return messages({{"Tuto1-1", W}, {"Tuto1-2", S}, {"Tuto1-3", W}});
    case TutorialState::CaptainAppear:
        return messages({{"Tuto2-1", W}});
    case TutorialState::SecondTouch:
        return messages({{"Tuto3-1", W}, {"Tuto3-2", W}});
    case TutorialState::TryBuildStore:
        return messages({{"Tuto4-1", W}});
    case TutorialState::FailedBuildStore:
        return messages({{"Tuto5-1", W}, {"Tuto5-2", W}, {"Tuto5-3", W}});
    case TutorialState::PayForFrontDecoration:
        return messages({{"Tuto6-1", W}});
    case TutorialState::PurchaseBackDecoration:
        return messages({{"Tuto7-1", W}});
    case TutorialState::PayForStore:
        return messages({{"Tuto8-1", W}});
    case TutorialState::StoreConstruction:
        return messages({{"Tuto9-1", W}});
    case TutorialState::PayForStoreUpgrade:
        return messages({{"Tuto10-1", S}});
    case TutorialState::StoreUpgrade:
        return messages({{"Tuto11-1", S}, {"Tuto11-2", S}, {"Tuto11-3", W}});
    case TutorialState::PayForPiece:
        return messages({{"Tuto12-1", S}, {"Tuto12-2", S}, {"Tuto12-3", S}});
    case TutorialState::LastMessages:
        return messages({{"Tuto13-1", S}, {"Tuto13-2", S}, {"Tuto13-3", S}, {"Tuto13-4", S}});
    default:
        return {};
    }
}

// The end marker NumberOfAdditionalTutorialState is no tutorial and falls to the default, which
// gives an empty list.
std::vector<TutorialMessage> TutorialModel::GetMessage(AdditionalTutorialState state) const
{
    switch (state) {
    case AdditionalTutorialState::RuneManagement:
        return messages({{"TutoRune-1", S}, {"TutoRune-2", S}, {"TutoRune-3", W}});
    case AdditionalTutorialState::BattleTower:
        return messages({{"TutoTower-1", S}, {"TutoTower-2", S}, {"TutoTower-3", W}});
    default:
        return {};
    }
}

} // namespace Model
