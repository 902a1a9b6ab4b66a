/*
 * Reads the text of a layout into a tree of nodes, where two more spaces of indent put a line
 * under the one above it. Parse cuts the text into lines, parseNode turns a line into a kind, a
 * name and attributes, and unroll then replaces the repeat lines with numbered copies of their
 * children. The first error in the form of the text throws a LayoutError with the file and line.
 * Whether a kind or an attribute exists is not judged here.
 */
#include "engine/ui/layout/LayoutDocument.h"

#include <charconv>
#include <utility>

namespace UI::Layout {
namespace {

constexpr int IndentStep = 2;
constexpr int MaxRepeat = 100;

struct Line {
    int Number = 0;
    int Depth = 0;
    Node Parsed;
};

// Splits a line into its words; a "quoted" value keeps its spaces.
std::vector<std::string> words(std::string_view text, const Document& doc, int line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::string word;
        // Quotes may start inside a word and are dropped: literal="Hello there" becomes the single
        // word literal=Hello there. There is no escape, so a value cannot hold a quote.
        while (i < text.size() && text[i] != ' ') {
            if (text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) {
                    throw LayoutError(doc.Where(line, "a quote is not closed"));
                }
                word.append(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                word.push_back(text[i++]);
            }
        }
        out.push_back(std::move(word));
    }
    return out;
}

Node parseNode(std::string_view text, const Document& doc, int line)
{
    const std::vector<std::string> parts = words(text, doc, line);
    Node node;
    node.Line = line;
    // Parse passes text that starts with a character other than a space, so there is at least one
    // word.
    node.Kind = parts[0];
    std::size_t first = 1;
    // A repeat line has no name of its own.
    if (node.Kind != "repeat") {
        if (parts.size() < 2 || parts[1].find('=') != std::string::npos) {
            throw LayoutError(doc.Where(line, "a " + node.Kind + " needs a name after its kind"));
        }
        node.Name = parts[1];
        first = 2;
    }
    for (std::size_t i = first; i < parts.size(); ++i) {
        // The split is at the first equals sign, so a value may hold more of them.
        const std::size_t eq = parts[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            throw LayoutError(doc.Where(line, "\"" + parts[i] + "\" is not key=value"));
        }
        if (!node.Attributes.emplace(parts[i].substr(0, eq), parts[i].substr(eq + 1)).second) {
            throw LayoutError(doc.Where(line, "\"" + parts[i].substr(0, eq) + "\" is given twice"));
        }
    }
    return node;
}

void rename(Node& node, const std::string& index)
{
    // The search goes on behind the inserted index. Only names change, here and in the children
    // below; attribute values keep their #.
    for (std::size_t at = node.Name.find('#'); at != std::string::npos; at = node.Name.find('#', at + index.size())) {
        node.Name.replace(at, 1, index);
    }
    for (Node& child : node.Children) {
        rename(child, index);
    }
}

std::string formatPair(float x, float y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

std::vector<Node> unroll(std::vector<Node> nodes, const Document& doc)
{
    std::vector<Node> out;
    for (Node& node : nodes) {
        // Inner repeats go first, so a # under two repeats takes the inner index and none is left
        // for the outer one.
        node.Children = unroll(std::move(node.Children), doc);
        if (node.Kind != "repeat") {
            out.push_back(std::move(node));
            continue;
        }
        float count = 0;
        Pair step;
        try {
            count = ParseNumber(node.Get("count"));
            step = ParsePair(node.Get("step", "0,0"));
        } catch (const std::invalid_argument&) {
            // A bad count or step ends in the same error as a count out of range.
            count = 0;
        }
        // A count beyond any row of cards is a typing error, not a reason to build a million widgets.
        if (!(count >= 1 && count <= MaxRepeat)) {
            // Written as a negated range, the test also catches nan, which ParseNumber accepts.
            throw LayoutError(
                doc.Where(node.Line, "a repeat needs count=1.." + std::to_string(MaxRepeat) + " and step=x,y"));
        }
        for (int i = 0; i < static_cast<int>(count); ++i) {
            for (Node copy : node.Children) {
                rename(copy, std::to_string(i));
                Pair at;
                try {
                    at = ParsePair(copy.Get("at", "0,0"));
                } catch (const std::invalid_argument& e) {
                    throw LayoutError(doc.Where(copy.Line, std::string("at: ") + e.what()));
                }
                // With at=10,0 and step=120,0 the third copy (i = 2) lands at 250,0. Only the copy
                // itself is shifted; the nodes inside it keep their own at.
                copy.Attributes["at"] = formatPair(at.X + step.X * i, at.Y + step.Y * i);
                out.push_back(std::move(copy));
            }
        }
    }
    return out;
}

} // namespace

std::string Node::Get(std::string_view key, std::string_view fallback) const
{
    const auto found = Attributes.find(key);
    return found != Attributes.end() ? found->second : std::string(fallback);
}

std::string Document::Where(int line, std::string_view what) const
{
    return File + ":" + std::to_string(line) + ": " + std::string(what);
}

float ParseNumber(std::string_view value)
{
    float number = 0;
    // from_chars stops at the first character that does not fit, so 12px gives 12 with end before
    // the p; the comparison of end refuses it.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        throw std::invalid_argument("\"" + std::string(value) + "\" is not a number");
    }
    return number;
}

Pair ParsePair(std::string_view value)
{
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        throw std::invalid_argument("\"" + std::string(value) + "\" is not x,y");
    }
    // In 1,2,3 the second part is 2,3, which ParseNumber refuses.
    return {ParseNumber(value.substr(0, comma)), ParseNumber(value.substr(comma + 1))};
}

Document Parse(std::string_view text, const std::string& file)
{
    Document doc;
    doc.File = file;
    // The open nodes from the top level down to the last line read.
    std::vector<Node*> open;
    std::vector<Node> roots;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string_view::npos || line[indent] == '#') {
            continue;
        }
        if (line.find('\t') != std::string_view::npos) {
            throw LayoutError(doc.Where(number, "a tab: indent with two spaces"));
        }
        // A line may go at most one step deeper than the last one read: after a top-level line
        // open holds one node, so 2 spaces pass and 4 do not.
        if (indent % IndentStep != 0 || indent / IndentStep > open.size()) {
            throw LayoutError(doc.Where(number, "the indent is not two spaces under a line above"));
        }
        Node node = parseNode(line.substr(indent), doc, number);
        // Closes the nodes at this depth and deeper. This must come before the push: growing
        // siblings can move its nodes, and a pointer to an earlier sibling left in open would
        // dangle.
        open.resize(indent / IndentStep);
        std::vector<Node>& siblings = open.empty() ? roots : open.back()->Children;
        siblings.push_back(std::move(node));
        open.push_back(&siblings.back());
        if (end == text.size()) {
            break;
        }
    }
    doc.Nodes = unroll(std::move(roots), doc);
    return doc;
}

} // namespace UI::Layout
