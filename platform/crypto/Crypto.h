#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;

// The ciphers, digests and encodings of the save image. Failures, bad input among them, throw CryptoError.
class Crypto {
public:
    static constexpr std::size_t AesKeySize = 32;
    static constexpr std::size_t AesBlockSize = 16;

    // AES-256 in CBC mode with PKCS7 padding; the key is 32 bytes and the vector 16.
    static Bytes AesEncrypt(
        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> plain);
    // Throws on a wrong key (bad padding) or a length that is not a whole number of blocks.
    static Bytes AesDecrypt(
        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> cipher);

    // PBKDF2 with HMAC-SHA1.
    static Bytes Pbkdf2HmacSha1(
        std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length);

    static std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> data);
    static std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data);
    static std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);
    // Lower-case hexadecimal, two digits per byte, high nibble first.
    static std::string Hex(std::span<const std::uint8_t> data);

    // Standard alphabet with "=" padding and no line breaks.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Accepts exactly what Base64Encode produces (any whitespace, a stray character or wrong padding throws).
    static Bytes Base64Decode(std::string_view text);

    static std::span<const std::uint8_t> AsBytes(std::string_view text)
    {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

} // namespace Platform
