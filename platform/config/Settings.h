#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace Platform {

// The settings of the build: service addresses, pass phrases, salts and identifiers.
// Defaults come from config/settings.json, compiled in; a file and `key=value` pairs may override
// them. Keys are dotted paths into the JSON object ("save.salt" is settings["save"]["salt"]).
class Settings {
public:
    // The process-wide settings, holding the compiled-in defaults until something overrides them.
    static Settings& Instance();

    Settings() = default;
    explicit Settings(Json values);

    static Settings Defaults();

    // Deep-merges the JSON object in `file`; throws std::runtime_error naming the file on bad input.
    void MergeFile(const std::filesystem::path& file);
    // "key=value": the value is read as JSON when it parses, else taken as text.
    void SetFromArgument(std::string_view assignment);
    void Set(std::string_view key, Json value);

    bool Has(std::string_view key) const;
    // Each getter throws std::runtime_error("Missing setting <key>") or a type error naming the key.
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::vector<std::string> GetStringList(std::string_view key) const;

    const Json& Values() const { return m_values; }

private:
    const Json& at(std::string_view key) const;

    Json m_values = Json::Object{};
};

} // namespace Platform
