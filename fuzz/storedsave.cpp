// The copy of the save image in the stored preferences is outside input (a damaged or edited preference store):
// any pair of texts gives an image, none, or an error.
// Input: a mode byte. Even: the stored checksum, a newline, then the stored text. Odd: the stored text, with its
// checksum made here so that the decoding is reached.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "framework/model/StoredSaveData.h"
#include "framework/model/Util.h"
#include "platform/prefs/MemoryPreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    using QMModel::StoredSaveData;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    Platform::MemoryPreferences preferences;
    if (data[0] % 2 == 0) {
        const std::size_t newline = input.find('\n');
        if (newline == std::string_view::npos) {
            return 0;
        }
        preferences.SetString(StoredSaveData::ChecksumKey, input.substr(0, newline));
        preferences.SetString(StoredSaveData::DataKey, input.substr(newline + 1));
    } else {
        preferences.SetString(StoredSaveData::ChecksumKey, QMModel::Util::MD5(std::string(input)));
        preferences.SetString(StoredSaveData::DataKey, input);
    }
    try {
        StoredSaveData::Read(preferences);
    } catch (const std::exception&) {
    }
    return 0;
}
