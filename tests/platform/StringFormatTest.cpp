/*
 * Checks the text formatter against tables of pattern, arguments and exact expected output. The
 * patterns follow the .NET composite format: numbered placeholders with an optional width and an
 * optional standard or custom number format. The tables go from placeholder syntax through whole
 * numbers and custom sections to floating-point output, where the digits depend on whether a float
 * or a double was passed. Malformed patterns, missing arguments and unsupported formats must throw
 * std::runtime_error.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/StringFormat.h"

using Platform::FormatArg;
using Platform::StringFormat;

namespace {

struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

// Uses a non-fatal check, so one wrong row does not hide the rows after it; the pattern in the
// message tells which row failed.
void expectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(StringFormat::Format(c.pattern, c.args), c.expected) << "pattern " << c.pattern;
    }
}

} // namespace

TEST(StringFormat, PlaceholdersBracesAndAlignment)
{
    // Doubled braces are literals, so {{{0}}} with 7 reads as a brace, a placeholder and a brace,
    // giving {7}. A positive width pads on the left and a negative one on the right, and a value
    // longer than its width is never cut. Text ignores a number format. Spaces may stand around
    // the comma, though not before the index.
    expectAll({
        {"Lv.{0}", {3}, "Lv.3"},
        {"{0}{1}", {"Data/Valorkeep", 2}, "Data/Valorkeep2"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"no placeholders", {}, "no placeholders"},
        {"{{0}}", {}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"100%}}", {}, "100%}"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0:#,##0}", {"text"}, "text"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0 , -6:0.0}]", {1.5}, "[1.5   ]"},
        {":{0,22:0}  ", {1234}, ":                  1234  "},
        {"[{0,8:#,##0}]", {1234567}, "[1,234,567]"},
        // Width counts UTF-16 units: one for a Hangul syllable, two for an emoji.
        {"[{0,3}]", {"\xEA\xB0\x80"}, "[  \xEA\xB0\x80]"},
        {"[{0,3}]", {"\xF0\x9F\x98\x80"}, "[ \xF0\x9F\x98\x80]"},
        {"[FF0000]{0}[-]", {"MAX"}, "[FF0000]MAX[-]"},
    });
}

TEST(StringFormat, MalformedPatternsAndMissingArgumentsThrow)
{
    // With a single argument, index 0 is the only valid one, so {1} fails for want of an argument
    // and not for its syntax.
    const std::vector<FormatArg> one{1};
    for (const char* pattern : {"{", "}", "a}b", "{0", "{0,", "{0,}", "{0,-}", "{0:00", "{a}", "{ 0}", "{-1}", "{0;5}",
             "{0:{0}}", "{1}", "{1000000}", "{0,1000000}"}) {
        EXPECT_THROW(StringFormat::Format(pattern, one), std::runtime_error) << pattern;
    }
    EXPECT_THROW(StringFormat::Format("{0}"), std::runtime_error);
}

TEST(StringFormat, IntegerFormats)
{
    constexpr std::int64_t nineQuintillion = 9'000'000'000'000'000'000;
    // A # drops a zero that a 0 would print, so #,### turns 0 into empty text. Groups have three
    // digits wherever the comma stands among the digits, but a comma after the last digit divides
    // by 1000: 1234567 becomes 1234.567 and rounds to 1,235. A percent sign multiplies by 100. D2
    // counts digits without the sign, so -5 gives -05. The smallest int64 is included because its
    // magnitude does not fit in an int64.
    expectAll({
        {"{0:#,##0}", {0}, "0"},
        {"{0:#,##0}", {999}, "999"},
        {"{0:#,##0}", {1000}, "1,000"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {-1234}, "-1,234"},
        {"{0:#,##0}", {nineQuintillion}, "9,000,000,000,000,000,000"},
        {"{0:#,##0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0:#,##0}", {std::numeric_limits<std::uint64_t>::max()}, "18,446,744,073,709,551,615"},
        {"{0:#,###}", {0}, ""},
        {"{0:#,###}", {5}, "5"},
        {"{0:#,###}", {-7}, "-7"},
        {"{0:#,###}", {1234}, "1,234"},
        {"{0:#,####}", {1234567}, "1,234,567"},
        {"{0:0#}", {5}, "05"},
        {"{0:0#}", {0}, "00"},
        {"{0:0#}", {123}, "123"},
        {"{0:00}", {-7}, "-07"},
        {"{0:0,000}", {5}, "0,005"},
        {"{0:#.#}", {0}, ""},
        {"{0:0.0}", {15}, "15.0"},
        {"{0:#,##0,}", {1234567}, "1,235"},
        {"{0:0%}", {25}, "2500%"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D}", {0}, "0"},
        {"{0:N2}", {1234}, "1,234.00"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:N}", {5}, "5.00"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:G}", {-42}, "-42"},
    });
}

TEST(StringFormat, CustomPatternSectionsAndLiterals)
{
    // Sections serve positive, negative and zero values in that order. A negative section gets the
    // number without its sign, so (#) turns -5 into (5), and any minus must be written in the
    // section. Quotes and a backslash make pattern characters literal.
    expectAll({
        {"{0:#;(#);zero}", {5}, "5"},
        {"{0:#;(#);zero}", {-5}, "(5)"},
        {"{0:#;(#);zero}", {0}, "zero"},
        {"{0:0.0;-0.0;nil}", {0.04}, "nil"}, // rounds to zero, so the zero section serves
        {"{0:#;}", {-5}, "-5"}, // an empty negative section falls back to the first
        {"{0:0' pts'}", {3}, "3 pts"},
        {"{0:\"x\"0}", {3}, "x3"},
        {"{0:\\#0}", {5}, "#5"},
        {"{0:'#'0;'minus '0}", {2}, "#2"},
        {"{0:'#'0;'minus '0}", {-2}, "minus 2"},
    });
}

TEST(StringFormat, DoubleGeneralFormIsShortestRoundTrip)
{
    // Prints the fewest digits that read back as the same value: 0.1 + 0.2 needs all 17, while
    // 0.1f gives 0.1 because it is judged as a float and not as the widened double. Doubles stay
    // in plain digits at 1e16 and turn to an exponent at 1e17; 1e9f already has one. Small values
    // switch between 0.0001 and 0.00001. NaN and the infinities ignore the number format.
    expectAll({
        {"{0}", {1.5}, "1.5"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {100.0}, "100"},
        {"{0}", {1.0 / 3.0}, "0.3333333333333333"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1e16}, "10000000000000000"},
        {"{0}", {1e17}, "1E+17"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {1.2345678901234567e17}, "1.2345678901234566E+17"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {-1.5e-300}, "-1.5E-300"},
        {"{0}", {std::numeric_limits<double>::max()}, "1.7976931348623157E+308"},
        {"{0}", {-0.0}, "-0"},
        {"{0}", {std::nan("")}, "NaN"},
        {"{0:#,##0}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0:N2}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
        {"{0:R}", {2.5}, "2.5"},
        {"{0:g}", {1e20}, "1e+20"},
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0}", {123456789.0f}, "123456790"},
        {"{0}", {1e9f}, "1E+09"},
    });
}

// Standard "F" and "N" round the exact binary value, ties to even; custom patterns first cut a double to 15
// (a float to 7) significant digits and then round half away from zero, so the two can disagree.
TEST(StringFormat, DoubleRoundingDiffersBetweenStandardAndCustomFormats)
{
    // The double nearest 2.675 lies slightly below it, yet cutting it to 15 digits restores 2.675,
    // which rounds to 2.68. 0.125 is exact, so F2 meets a true tie and takes the even 0.12. As a
    // float, 16777216 is cut to seven digits and becomes 16777220.
    expectAll({
        {"{0:F2}", {1.005}, "1.00"}, // 1.00499999999999989...
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.00}", {2.675}, "2.68"},
        {"{0:F2}", {0.125}, "0.12"},
        {"{0:N2}", {0.375}, "0.38"},
        {"{0:F0}", {2.5}, "2"},
        {"{0:F1}", {0.25}, "0.2"},
        {"{0:#,##0}", {2.5}, "3"},
        {"{0:#,##0}", {-2.5}, "-3"},
        {"{0:#.#}", {0.25}, ".3"},
        {"{0:0}", {16777216.0f}, "16777220"},
        {"{0:0.000000000}", {0.1f}, "0.100000000"},
        {"{4:#.#} sec", {0, 0, 0, 0, 12.25f}, "12.3 sec"},
    });
}

TEST(StringFormat, DoubleFormats)
{
    // A negative value that rounds to zero keeps its sign, as -0.001 does in F2. Whole digits are
    // printed even where the pattern has no place for them: .00 turns 12.5 into 12.50.
    expectAll({
        {"{0:N2}", {33.333333}, "33.33"},
        {"({0:N2}%)", {100.0}, "(100.00%)"},
        {"{0:N2}", {-1234.567}, "-1,234.57"},
        {"{0:N2}", {1e20}, "100,000,000,000,000,000,000.00"},
        {"{0:F2}", {-0.001}, "-0.00"},
        {"{0:F}", {3.14159}, "3.14"},
        {"{0:N0}", {0.4}, "0"},
        {"+ {0:0.0}%", {1.5}, "+ 1.5%"},
        {"{0:0.0}", {0.05}, "0.1"},
        {"{0:0.0}", {-0.04}, "-0.0"},
        {"{0:#.#}", {12.34}, "12.3"},
        {"{0:#.#}", {5.0}, "5"},
        {"{0:#.#}", {0.0}, ""},
        {"{0:#,##0}", {1234.5}, "1,235"},
        {"{0:#,##0}", {9e18}, "9,000,000,000,000,000,000"},
        {"{0:#,###}", {0.0}, ""},
        {"{0:0.0%}", {0.256}, "25.6%"},
        {"{0:00.00}", {3.14159}, "03.14"},
        {"{0:.00}", {12.5}, "12.50"},
    });
}

TEST(StringFormat, UnsupportedFormatsThrow)
{
    // D2 is refused here because the argument is a double; the same format works for whole
    // numbers.
    for (const char* pattern : {"{0:D2}", "{0:X}", "{0:E2}", "{0:0.0E+0}", "{0:G5}", "{0:C}", "{0:F100}"}) {
        EXPECT_THROW(StringFormat::Format(pattern, {1.5}), std::runtime_error) << pattern;
    }
    // X is refused for whole numbers too, so the failure in the loop above is not due to the
    // fraction.
    EXPECT_THROW(StringFormat::Format("{0:X}", {15}), std::runtime_error);
    EXPECT_NO_THROW(StringFormat::Format("{0:Exp 0}", {15})); // 'E' before a space is a literal
}
