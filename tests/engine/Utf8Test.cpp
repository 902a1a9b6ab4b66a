#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

namespace {

std::u32string codesOf(std::string_view text)
{
    std::u32string codes;
    for (const UI::Utf8Char& c : UI::DecodeUtf8(text)) {
        codes.push_back(c.codePoint);
    }
    return codes;
}

// What is not the one shortest form of a character becomes U+FFFD byte by byte, so no check of the decoded text
// (a field refusing control characters, a label breaking at "\n") is passed by another spelling of it.
TEST(Utf8, DecodesWellFormedTextAndReplacesEveryOtherSpelling)
{
    struct Case {
        std::string bytes;
        std::u32string codes;
    };
    const std::vector<Case> cases{
        {"A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"A\u00E9\u4E2D\U0001F600"},
        {"\xC0\x8A", U"\uFFFD\uFFFD"},
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x80\x80\x8A", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xEF\xBF\xBD\xED\x9F\xBF\xEE\x80\x80", U"\uFFFD\uD7FF\uE000"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},
        {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(codesOf(c.bytes), c.codes);
    }
}

} // namespace
