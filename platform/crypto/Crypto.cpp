/*
 * Wraps OpenSSL's EVP calls for AES-256-CBC, key derivation, digests and Base64, and turns their
 * failures into CryptoError. Both AES directions run through one helper and the three digests
 * through another, and sizes that OpenSSL takes as an int pass a range check first. Nothing is
 * kept between calls; each result is a new object owned by the caller.
 */
#include "platform/crypto/Crypto.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

namespace Platform {
namespace {

// Lets unique_ptr free the context on the throwing paths as well as on return.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

int checkedLength(std::size_t size)
{
    // Leave room for a padding block, which OpenSSL counts in an int.
    if (size > static_cast<std::size_t>(INT_MAX) - 64) {
        throw CryptoError("Data too large");
    }
    return static_cast<int>(size);
}

Bytes aes(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
    std::span<const std::uint8_t> input)
{
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a shorter key or
    // vector would be read past its end.
    if (key.size() != Crypto::AesKeySize || iv.size() != Crypto::AesBlockSize) {
        throw CryptoError("AES-256-CBC needs a 32-byte key and a 16-byte vector");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context
        || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("Cannot set up AES-256-CBC");
    }
    // One block more than the input is the most that padding can add: 15 bytes encrypt to 16, but
    // 16 bytes encrypt to 32. The resize at the end cuts the buffer to what was really written.
    Bytes output(input.size() + Crypto::AesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), checkedLength(input.size())) != 1) {
        throw CryptoError(encrypt ? "Encryption failed" : "Decryption failed");
    }
    int last = 0;
    // Continues right after the bytes already written. When encrypting, this adds the padded last
    // block; when decrypting, it checks and removes the padding that the update call held back.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "Encryption failed" : "Decryption failed: bad padding or length");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

// N must be the size of the digest that `type` makes, since EVP_Digest writes that many bytes into
// the array before the size can be compared.
template <std::size_t N> std::array<std::uint8_t, N> digest(const EVP_MD* type, std::span<const std::uint8_t> data)
{
    std::array<std::uint8_t, N> result{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), result.data(), &size, type, nullptr) != 1 || size != N) {
        throw CryptoError("Digest failed");
    }
    return result;
}

bool isBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

Bytes Crypto::AesEncrypt(
    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> plain)
{
    return aes(true, key, iv, plain);
}

Bytes Crypto::AesDecrypt(
    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> cipher)
{
    return aes(false, key, iv, cipher);
}

Bytes Crypto::Pbkdf2HmacSha1(
    std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length)
{
    Bytes output(length);
    // The iteration count is tested first, so a value below 1 never reaches OpenSSL.
    if (iterations < 1
        || PKCS5_PBKDF2_HMAC(password.data(), checkedLength(password.size()), salt.data(), checkedLength(salt.size()),
               iterations, EVP_sha1(), checkedLength(length), output.data())
            != 1) {
        throw CryptoError("Key derivation failed");
    }
    return output;
}

std::array<std::uint8_t, 20> Crypto::Sha1(std::span<const std::uint8_t> data)
{
    return digest<20>(EVP_sha1(), data);
}

std::array<std::uint8_t, 32> Crypto::Sha256(std::span<const std::uint8_t> data)
{
    return digest<32>(EVP_sha256(), data);
}

std::array<std::uint8_t, 16> Crypto::Md5(std::span<const std::uint8_t> data)
{
    return digest<16>(EVP_md5(), data);
}

std::string Crypto::Hex(std::span<const std::uint8_t> data)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    for (const std::uint8_t byte : data) {
        // The shift picks the high four bits and the mask the low four: 0x3a becomes '3', then
        // 'a'.
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0f]);
    }
    return text;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data)
{
    const int size = checkedLength(data.size());
    // Every started group of 3 bytes becomes 4 letters, and EVP_EncodeBlock also writes a closing
    // zero, hence the extra byte. For 5 bytes that is (5 + 2) / 3 * 4 = 8 letters in a buffer of
    // 9; the resize drops the zero.
    std::string text(static_cast<std::size_t>((size + 2) / 3 * 4) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), size);
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Bytes Crypto::Base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        throw CryptoError("Invalid Base64: length is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // Non-empty text has at least 4 characters by now, so the index cannot wrap. "TQ==" gives
        // 2 and "TWE=" gives 1.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!isBase64Letter(text[i])) {
            throw CryptoError("Invalid Base64: unexpected character at " + std::to_string(i));
        }
    }
    // EVP_DecodeBlock also skips blanks and counts the padding as zero bytes, hence the checks above and the
    // trimming below.
    Bytes bytes(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(
        bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), checkedLength(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) {
        throw CryptoError("Invalid Base64");
    }
    // Each '=' stands for one filler byte at the end: "TQ==" decodes to 3 bytes, of which 1 is
    // kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Platform
