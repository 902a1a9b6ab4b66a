#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// The persistent key-value store of the device. A get returns the default when the key is absent or holds
// a value of another type. Writes are seen by later gets at once and reach storage, all together, at Save.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every write since the last Save in one step: after a crash either all of them are there or none.
    virtual void Save() = 0;
    // True for a store standing in for the device's, which could not be opened: what is kept goes at quit.
    virtual bool LostOnQuit() const { return false; }

    // The store the game uses: an in-memory one until start-up installs the stored one.
    static Preferences& Instance();
    // Installs `preferences`; nullptr goes back to a fresh, empty in-memory store.
    static void SetInstance(std::unique_ptr<Preferences> preferences);
};

} // namespace Platform
