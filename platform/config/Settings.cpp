/*
 * Holds the settings as one JSON tree that starts from the compiled-in defaults and takes
 * overrides on top, from a file by deep merge or from key=value text by dotted path. The getters
 * walk the same kind of path and check the type on the way out. Overrides are written without a
 * check of their names or types; CheckAgainst does that for the whole tree against a reference
 * one, so it belongs after the last override.
 */
#include "platform/config/Settings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Platform {

// Generated from config/settings.json by the build.
extern const char* const kDefaultSettingsJson;

namespace {

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty key gives one empty part. The
// result therefore has at least one element, which Set relies on when it takes parts.back().
std::vector<std::string> splitKey(std::string_view key)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t dot = key.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? key.size() : dot;
        parts.emplace_back(key.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Only two objects merge member by member; any other pair replaces the old value whole, so a list
// from a file is not appended to the default one. Merging {"a": {"x": 5}} into {"a": {"x": 1, "y":
// 2}} changes x to 5 and keeps y.
void deepMerge(Json& into, const Json& from)
{
    Json::Object& members = into.AsObject();
    for (const auto& [key, value] : from.AsObject()) {
        const auto it = members.find(key);
        if (value.IsObject() && it != members.end() && it->second.IsObject()) {
            deepMerge(it->second, value);
        } else {
            members[key] = value;
        }
    }
}

// Objects whose member names are free, each new member shaped like the build's first.
bool isOpenMap(const std::string& key)
{
    return key == "fonts.faces";
}

// The dotted key of the first value under `value`, as it was set ("foo.bar" for {"foo": {"bar": 1}}).
std::string firstKey(const Json& value, const std::string& key)
{
    // An empty object has no member to descend into, so it is named by its own key.
    if (!value.IsObject() || value.AsObject().empty()) {
        return key;
    }
    const auto& [name, member] = *value.AsObject().begin();
    return firstKey(member, key + "." + name);
}

// Walks the value and the expected shape side by side; `key` is the path so far, empty at the
// root. Members are looked up from the value's side, so a key that only the expected tree has goes
// unnoticed. A null in the expected tree matches no branch and accepts anything.
void checkShape(const Json& value, const Json& expected, const std::string& key)
{
    const auto refuse = [&key](const std::string& why) { throw std::runtime_error("Setting " + key + " " + why); };
    if (expected.IsObject()) {
        if (!value.IsObject()) {
            refuse("must be an object");
        }
        for (const auto& [name, member] : value.AsObject()) {
            const std::string path = key.empty() ? name : key + "." + name;
            const Json* known = expected.Find(name);
            // A free name borrows the shape of the build's first member. If the build's map is
            // empty there is nothing to borrow, and the name is refused as unknown.
            if (known == nullptr && isOpenMap(key) && !expected.AsObject().empty()) {
                known = &expected.AsObject().begin()->second;
            }
            if (known == nullptr) {
                throw std::runtime_error("Unknown setting " + firstKey(member, path));
            }
            checkShape(member, *known, path);
        }
    } else if (expected.IsArray()) {
        if (!value.IsArray()) {
            refuse("must be a list");
        }
        // The build's first element is the pattern for the whole list; an empty list in the build
        // leaves the elements unchecked.
        if (!expected.AsArray().empty()) {
            for (std::size_t i = 0; i < value.AsArray().size(); ++i) {
                checkShape(value.AsArray()[i], expected.AsArray().front(), key + "[" + std::to_string(i) + "]");
            }
        }
    } else if (expected.IsString()) {
        if (!value.IsString()) {
            refuse("must be a text");
        }
    } else if (expected.IsBool()) {
        if (!value.IsBool()) {
            refuse("must be true or false");
        }
    } else if (expected.IsNumber()) {
        // With 5 in the build, 2.5 is refused; with 0.5 in the build, both 2 and 2.5 pass.
        if (expected.IsInteger() ? !value.IsInteger() : !value.IsNumber()) {
            refuse(expected.IsInteger() ? "must be a whole number" : "must be a number");
        }
        // Counts, ports and durations: what the build holds not negative stays so.
        if (expected.AsDouble() >= 0 && value.AsDouble() < 0) {
            refuse("must not be negative");
        }
    }
}

} // namespace

Settings& Settings::Instance()
{
    static Settings settings = Defaults();
    return settings;
}

Settings::Settings(Json values)
    : m_values(std::move(values))
{
    if (!m_values.IsObject()) {
        throw std::runtime_error("Settings must be a JSON object");
    }
}

Settings Settings::Defaults()
{
    return Settings(Json::Parse(kDefaultSettingsJson));
}

void Settings::MergeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot read settings file " + file.string());
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parsed and checked in full before the merge, so a malformed file leaves the settings as they
    // were.
    const std::optional<Json> parsed = Json::TryParse(text);
    if (!parsed || !parsed->IsObject()) {
        throw std::runtime_error("Settings file " + file.string() + " is not a JSON object");
    }
    deepMerge(m_values, *parsed);
}

void Settings::SetFromArgument(std::string_view assignment)
{
    // The first '=' splits, so the text may hold more of them: "a=b=c" names the key "a" and the
    // text "b=c".
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        throw std::runtime_error("Expected key=value, got " + std::string(assignment));
    }
    const std::string_view key = assignment.substr(0, eq);
    const std::string text(assignment.substr(eq + 1));
    // Has goes first because at() throws for a missing key; a new key falls through to the JSON
    // reading below.
    if (Has(key) && at(key).IsString()) {
        Set(key, Json(text));
        return;
    }
    std::optional<Json> value = Json::TryParse(text);
    Set(key, value ? std::move(*value) : Json(text));
}

void Settings::Set(std::string_view key, Json value)
{
    Json* node = &m_values;
    const auto parts = splitKey(key);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        // A missing step is created here, and a step that holds anything but an object loses its
        // value to an empty object. Setting "a.b" to 1 where "a" is 3 leaves {"a": {"b": 1}}.
        Json& child = node->AsObject()[parts[i]];
        if (!child.IsObject()) {
            child = Json::Object{};
        }
        node = &child;
    }
    node->AsObject()[parts.back()] = std::move(value);
}

void Settings::CheckAgainst(const Settings& build) const
{
    checkShape(m_values, build.m_values, "");
}

bool Settings::Has(std::string_view key) const
{
    const Json* node = &m_values;
    for (const auto& part : splitKey(key)) {
        node = node->Find(part);
        if (node == nullptr) {
            return false;
        }
    }
    return true;
}

const Json& Settings::at(std::string_view key) const
{
    const Json* node = &m_values;
    for (const auto& part : splitKey(key)) {
        node = node->Find(part);
        if (node == nullptr) {
            throw std::runtime_error("Missing setting " + std::string(key));
        }
    }
    return *node;
}

namespace {

// Returns the value it was given, so a getter can check and convert in one expression, with the
// check done before the conversion runs.
const Json& typed(const Json& value, std::string_view key, bool ok)
{
    if (!ok) {
        throw std::runtime_error("Setting " + std::string(key) + " has the wrong type");
    }
    return value;
}

} // namespace

std::string Settings::GetString(std::string_view key) const
{
    const auto& v = at(key);
    return typed(v, key, v.IsString()).AsString();
}

int Settings::GetInt(std::string_view key) const
{
    const auto& v = at(key);
    return typed(v, key, v.IsInteger()).AsInt();
}

double Settings::GetDouble(std::string_view key) const
{
    const auto& v = at(key);
    return typed(v, key, v.IsNumber()).AsDouble();
}

bool Settings::GetBool(std::string_view key) const
{
    const auto& v = at(key);
    return typed(v, key, v.IsBool()).AsBool();
}

std::vector<std::string> Settings::GetStringList(std::string_view key) const
{
    const auto& v = at(key);
    // An empty list passes, while a single element that is not a text refuses the whole list.
    const bool ok = v.IsArray()
        && std::all_of(v.AsArray().begin(), v.AsArray().end(), [](const Json& e) { return e.IsString(); });
    std::vector<std::string> texts;
    for (const Json& item : typed(v, key, ok).AsArray()) {
        texts.push_back(item.AsString());
    }
    return texts;
}

} // namespace Platform
