/*
 * Carries a save image from the thread that made it to the preferences, and back again at load.
 * SetPending prepares the texts and leaves them under the mutex; saveToPrefs takes them out and
 * writes them. Read uses neither the mutex nor the pending pair, so an image still waiting is
 * invisible to it.
 */
#include "framework/model/StoredSaveData.h"

#include <utility>

#include "framework/model/Util.h"
#include "platform/crypto/Crypto.h"

namespace QMModel {

void StoredSaveData::SetPending(std::span<const std::uint8_t> image)
{
    // Encoding and hashing come before the lock, so a large image does not hold up saveToPrefs.
    std::string encoded = Platform::Crypto::Base64Encode(image);
    std::string checksum = Util::MD5(encoded);
    const std::lock_guard lock(m_mutex);
    EncodedSaveData = std::move(encoded);
    EncodedSaveDataChecksum = std::move(checksum);
}

void StoredSaveData::saveToPrefs(Platform::Preferences& preferences)
{
    std::string encoded;
    std::string checksum;
    {
        const std::lock_guard lock(m_mutex);
        // Emptying the members here lets the slow writing run unlocked, while SetPending may
        // already leave a newer image.
        encoded = std::exchange(EncodedSaveData, {});
        checksum = std::exchange(EncodedSaveDataChecksum, {});
    }
    if (encoded.empty()) {
        return;
    }
    try {
        preferences.SetString(DataKey, encoded);
        preferences.SetString(ChecksumKey, checksum);
        preferences.Save();
    } catch (...) {
        // The pair waits for the next try, unless a newer image took its place meanwhile.
        const std::lock_guard lock(m_mutex);
        if (EncodedSaveData.empty()) {
            EncodedSaveData = std::move(encoded);
            EncodedSaveDataChecksum = std::move(checksum);
        }
        throw;
    }
}

std::optional<std::vector<std::uint8_t>> StoredSaveData::Read(const Platform::Preferences& preferences)
{
    if (!preferences.HasKey(DataKey)) {
        return std::nullopt;
    }
    const std::string encoded = preferences.GetString(DataKey);
    const std::string saved = preferences.GetString(ChecksumKey);
    const std::string calculated = Util::MD5(encoded);
    if (saved != calculated) {
        throw StoredChecksumMismatch("The stored SaveData failed its checksum\nsaved = " + saved + "\ncalc=" + calculated);
    }
    return Platform::Crypto::Base64Decode(encoded);
}

} // namespace QMModel
