#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace QMModel {

// The few calls the framework makes up into the game (toasts, questions, texts, sounds, the idle clock).
// Calls go downwards between layers, so the game's own layers install these at start-up; until then each one
// does nothing, or answers as its comment says.
struct GameHooks {
    // Shows the short message of a text key.
    static inline std::function<void(std::string_view textKey)> ShowToast;
    // Asks a yes/no question with the text of a key; exactly one of the two actions runs on the answer. True
    // when the question is really showing, false when it could not be made (then neither action will run).
    static inline std::function<bool(std::string_view textKey, std::function<void()> onYes, std::function<void()> onNo)> AskYesOrNo;
    // The text of a key in the current language; absent: the key itself.
    static inline std::function<std::string(std::string_view textKey)> GetText;
    // The player's id in the primary saved record; absent: "unknown".
    static inline std::function<std::string()> GetPlayerId;
    // Keeps a new player id in the primary saved record and saves the game at once.
    static inline std::function<void(std::string id)> StorePlayerIdAndSave;
    // Whether the tower screen is showing (the save manager shows no cloud toasts over it); absent: false.
    static inline std::function<bool()> IsTowerShowing;
};

} // namespace QMModel
