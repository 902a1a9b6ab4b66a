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
    // "key=value": the value is read as JSON when it parses, else taken as text; a key that holds a text takes
    // the value as text whatever it looks like ("save.salt=1234567890abcdef").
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

    // Throws std::runtime_error naming the first key that `build` (the build's own settings) does not have, or
    // whose value has another type: an object, a list of what the build's list holds, a text, a yes/no, a whole
    // number or a number, never negative where the build's is not. The members of the font faces are font
    // names, so a new one may join them in the shape of the others.
    void CheckAgainst(const Settings& build) const;

private:
    const Json& at(std::string_view key) const;

    Json m_values = Json::Object{};
};

} // namespace Platform
