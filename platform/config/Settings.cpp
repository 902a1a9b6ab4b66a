#include "platform/config/Settings.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Platform {

// Generated from config/settings.json by the build.
extern const char* const kDefaultSettingsJson;

namespace {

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

void deepMerge(nlohmann::json& into, const nlohmann::json& from)
{
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->is_object() && into.contains(it.key()) && into[it.key()].is_object()) {
            deepMerge(into[it.key()], *it);
        } else {
            into[it.key()] = *it;
        }
    }
}

} // namespace

Settings& Settings::Instance()
{
    static Settings settings = Defaults();
    return settings;
}

Settings::Settings(nlohmann::json values) : m_values(std::move(values))
{
    if (!m_values.is_object()) {
        throw std::runtime_error("Settings must be a JSON object");
    }
}

Settings Settings::Defaults()
{
    return Settings(nlohmann::json::parse(kDefaultSettingsJson));
}

void Settings::MergeFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("Cannot read settings file " + file.string());
    }
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw std::runtime_error("Settings file " + file.string() + " is not a JSON object");
    }
    deepMerge(m_values, parsed);
}

void Settings::SetFromArgument(std::string_view assignment)
{
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        throw std::runtime_error("Expected key=value, got " + std::string(assignment));
    }
    const std::string text(assignment.substr(eq + 1));
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    Set(assignment.substr(0, eq), value.is_discarded() ? nlohmann::json(text) : value);
}

void Settings::Set(std::string_view key, nlohmann::json value)
{
    nlohmann::json* node = &m_values;
    const auto parts = splitKey(key);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        nlohmann::json& child = (*node)[parts[i]];
        if (!child.is_object()) {
            child = nlohmann::json::object();
        }
        node = &child;
    }
    (*node)[parts.back()] = std::move(value);
}

bool Settings::Has(std::string_view key) const
{
    const nlohmann::json* node = &m_values;
    for (const auto& part : splitKey(key)) {
        if (!node->is_object() || !node->contains(part)) {
            return false;
        }
        node = &(*node)[part];
    }
    return true;
}

const nlohmann::json& Settings::at(std::string_view key) const
{
    const nlohmann::json* node = &m_values;
    for (const auto& part : splitKey(key)) {
        if (!node->is_object() || !node->contains(part)) {
            throw std::runtime_error("Missing setting " + std::string(key));
        }
        node = &(*node)[part];
    }
    return *node;
}

namespace {
template <typename T> T typed(const nlohmann::json& value, std::string_view key, bool ok)
{
    if (!ok) {
        throw std::runtime_error("Setting " + std::string(key) + " has the wrong type");
    }
    return value.get<T>();
}
} // namespace

std::string Settings::GetString(std::string_view key) const
{
    const auto& v = at(key);
    return typed<std::string>(v, key, v.is_string());
}

int Settings::GetInt(std::string_view key) const
{
    const auto& v = at(key);
    return typed<int>(v, key, v.is_number_integer());
}

double Settings::GetDouble(std::string_view key) const
{
    const auto& v = at(key);
    return typed<double>(v, key, v.is_number());
}

bool Settings::GetBool(std::string_view key) const
{
    const auto& v = at(key);
    return typed<bool>(v, key, v.is_boolean());
}

std::vector<std::string> Settings::GetStringList(std::string_view key) const
{
    const auto& v = at(key);
    const bool ok = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); });
    return typed<std::vector<std::string>>(v, key, ok);
}

} // namespace Platform
