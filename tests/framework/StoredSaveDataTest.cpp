/*
 * Checks that an image handed to StoredSaveData is not lost when saving it throws. A preferences
 * class forwards its calls to an in-memory store, except that it refuses the checksum key while
 * its switch is on. The first save therefore ends in an exception; the switch is turned off and a
 * second save on the same object has to store the image.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/StoredSaveData.h"
#include "platform/prefs/MemoryPreferences.h"

using QMModel::StoredSaveData;

namespace {

// Preferences whose checksum write fails while asked to, as a full disk would.
class FailingPreferences final : public Platform::Preferences {
public:
    bool failChecksum = true;

    bool HasKey(std::string_view key) const override { return m_real.HasKey(key); }
    int GetInt(std::string_view key, int value) const override { return m_real.GetInt(key, value); }
    float GetFloat(std::string_view key, float value) const override { return m_real.GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override
    {
        return m_real.GetString(key, value);
    }
    void SetInt(std::string_view key, int value) override { m_real.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { m_real.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override
    {
        // Throws before the real store is touched, so the checksum stays as it was, while other
        // strings the save writes do get through.
        if (failChecksum && key == StoredSaveData::ChecksumKey) {
            throw std::runtime_error("disk full");
        }
        m_real.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { m_real.DeleteKey(key); }
    void DeleteAll() override { m_real.DeleteAll(); }
    void Save() override { m_real.Save(); }

private:
    Platform::MemoryPreferences m_real;
};

} // namespace

TEST(StoredSaveData, APairThatCouldNotBeStoredStaysPendingUntilItIs)
{
    FailingPreferences preferences;
    StoredSaveData stored;
    const std::vector<std::uint8_t> image{1, 2, 3, 4, 5};
    stored.SetPending(image);

    EXPECT_THROW(stored.saveToPrefs(preferences), std::runtime_error);
    preferences.failChecksum = false;
    // SetPending is not called again, so this save has to work from what the object kept after the
    // throw.
    stored.saveToPrefs(preferences);
    EXPECT_EQ(StoredSaveData::Read(preferences), image);
}
