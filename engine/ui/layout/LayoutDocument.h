#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Layout {

// A fault in a layout file, its text "<file>:<line>: <what>".
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a layout file: `<kind> <Name> key=value ...`, and the lines indented under it.
struct Node {
    std::string Kind;
    std::string Name;
    std::map<std::string, std::string, std::less<>> Attributes;
    int Line = 0;
    std::vector<Node> Children;

    // The attribute's value, or `fallback` when the line does not give it.
    std::string Get(std::string_view key, std::string_view fallback = "") const;
    bool Has(std::string_view key) const { return Attributes.find(key) != Attributes.end(); }
};

// A parsed layout file. `repeat` lines are already unrolled: their children appear `count` times, `#` in their
// names replaced by 0 .. count-1 and each copy moved by `step` from the one before.
struct Document {
    std::string File;
    std::vector<Node> Nodes;

    // "<file>:<line>: <what>", the form every layout fault is told in.
    std::string Where(int line, std::string_view what) const;
};

// Throws LayoutError on a line that does not parse; `file` names the file in the errors.
Document Parse(std::string_view text, const std::string& file);

// "x,y" (or one number for both when `single` is allowed) as two numbers; throws std::invalid_argument.
struct Pair {
    float X = 0;
    float Y = 0;
};
Pair ParsePair(std::string_view value);
float ParseNumber(std::string_view value);

} // namespace UI::Layout
