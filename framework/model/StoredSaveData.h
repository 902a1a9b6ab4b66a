#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"

namespace QMModel {

// The stored "SaveData" text does not match its stored checksum; reading it again gives the same.
class StoredChecksumMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The copy of the last save image in the stored preferences: "SaveData", the image in Base64, and
// "SaveDataChecksum", the MD5 of that text. A fresh image waits as the pending pair until the main thread stores
// it; the two texts are set together and taken together, so the stored pair always belongs to one image.
class StoredSaveData {
public:
    static constexpr const char* DataKey = "SaveData";
    static constexpr const char* ChecksumKey = "SaveDataChecksum";

    // Makes `image` the pending pair, in place of one not yet stored. Any thread.
    void SetPending(std::span<const std::uint8_t> image);
    // Stores the pending pair, if any, commits the preferences and clears the pair. Main thread. When storing
    // fails the pair stays pending and the error is passed on.
    void saveToPrefs(Platform::Preferences& preferences);

    // The image held in the preferences; none when there is none. Throws StoredChecksumMismatch when the checksum
    // does not match the text, and another error when the text is not Base64 or the preferences fail.
    static std::optional<std::vector<std::uint8_t>> Read(const Platform::Preferences& preferences);

private:
    std::mutex m_mutex;
    std::string EncodedSaveData;
    std::string EncodedSaveDataChecksum;
};

} // namespace QMModel
