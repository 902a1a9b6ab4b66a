#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/text/StringFormat.h"

namespace Model {

// A text key that finds its row of the text table once and then reads the current language from that row.
class LanguageFreeText {
public:
    explicit LanguageFreeText(std::string key);

    const std::string& Key() const { return m_key; }

    std::string Get();
    std::string Get(const Platform::FormatArg& arg);
    std::string Get(std::span<const Platform::FormatArg> args);
    std::string Get(std::initializer_list<Platform::FormatArg> args);

    // Works on a copy, so the row found is not kept.
    operator std::string() const;

private:
    std::int32_t m_index = -1;
    std::string m_key;
};

} // namespace Model
