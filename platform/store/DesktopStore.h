#pragma once

#include <string_view>

#include "platform/store/Store.h"

namespace Platform {

class Settings;

// The desktop build has no store to charge: by its setting "store.mode" it sells nothing ("unavailable"), or, to
// try the game's purchases, approves ("approve") or cancels ("cancel") every one at once.
class DesktopStore final : public Store {
public:
    enum class Mode { Unavailable, Approve, Cancel };

    explicit DesktopStore(Mode mode)
        : m_mode(mode)
    {
    }
    // Throws std::runtime_error naming the setting when it holds another word.
    static Mode ModeFromSettings(const Settings& settings);
    static Mode ParseMode(std::string_view word);

    void Buy(std::int32_t product, Answer answer) override;

private:
    const Mode m_mode;
};

} // namespace Platform
