#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/model/Page.h"

namespace QMModel {

// The encrypted save image, the byte layout of the save file, its journal and copies, the stored-preference copy
// and the cloud upload:
//     offset 0          int32 N, the length of block 1
//     offset 4          block 1: the global version (int32) and the Primary records
//     4 + N to 4096     zeros
//     offset 4096       block 2: the Slave records, to the end
// Each block is AES-256-CBC with PKCS7 on its own, both from the same key and vector, so N is a multiple of 16.
class SaveImage {
public:
    static constexpr std::size_t Block2Offset = 4096;
    // The longest block 1 that ends by offset 4096 in whole cipher blocks.
    static constexpr std::size_t MaxBlock1Length = 4080;

    struct Key {
        std::array<std::uint8_t, 32> key;
        std::array<std::uint8_t, 16> vector;
    };
    using PageOf = std::function<Page(std::int32_t version)>;

    // The key and vector of DeriveKey, derived once per process for each pass phrase and salt. Any thread.
    static Key KeyGen(std::string_view password, std::span<const std::uint8_t> salt);
    // PBKDF2-HMAC-SHA1, 1000 iterations, 48 bytes: the key, then the vector, derived anew. Throws "Could not
    // Generate Key" after 5 failed tries.
    static Key DeriveKey(std::string_view password, std::span<const std::uint8_t> salt);
    // The 8 salt bytes from their 16 hexadecimal digits. The error does not repeat the text, which is a secret.
    static std::vector<std::uint8_t> SaltFromHex(std::string_view hex);

    // The image of the page's records, written with the page's version. Throws std::length_error when block 1
    // would not fit before offset 4096.
    static std::vector<std::uint8_t> Build(const Page& page, const Key& key);

    struct Blocks {
        std::vector<std::uint8_t> primary;
        std::vector<std::uint8_t> slave;
    };
    // Both blocks deciphered, before any record sees them. Throws StreamError for a bad length of block 1 or an
    // image too short to hold block 2, and Platform::CryptoError for ciphertext this key does not open.
    static Blocks Decrypt(std::span<const std::uint8_t> image, const Key& key);

    // Loads the records of the page that the image's global version asks for, in order, and returns that version;
    // none when a record refused what it read. Damage throws, as Decrypt does, or from the record that read it.
    static std::optional<std::int32_t> Load(
        std::span<const std::uint8_t> image, const Key& key, const PageOf& getFileFormat);
};

} // namespace QMModel
