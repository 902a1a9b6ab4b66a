#pragma once

#include <string>

namespace Model {

// One of the captain's messages: its text key, the text as the message box shows it, and which captain picture
// stands beside it (the standing captain, else the captain with his sword drawn).
struct TutorialMessage {
    std::string Key;
    std::string Message;
    bool IsStandingImage = false;
};

} // namespace Model
