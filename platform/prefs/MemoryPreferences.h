#pragma once

#include <map>
#include <variant>

#include "platform/prefs/Preferences.h"

namespace Platform {

// Preferences that live only as long as the object, for tests and runs without a data folder, and in place of the
// stored ones when those cannot be opened.
class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences() = default;
    // `standsInForStored`: the game's own preferences could not be opened, so these go at quit.
    explicit MemoryPreferences(bool standsInForStored)
        : m_standsIn(standsInForStored)
    {
    }

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override { }
    bool LostOnQuit() const override { return m_standsIn; }

private:
    template <class T> const T* find(std::string_view key) const;

    std::map<std::string, std::variant<int, float, std::string>, std::less<>> m_values;
    bool m_standsIn = false;
};

} // namespace Platform
