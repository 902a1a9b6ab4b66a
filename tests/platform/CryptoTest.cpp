/*
 * Holds the crypto helpers to published vectors, to round trips and to their errors. The vectors
 * fix the exact bytes, so an implementation that merely agrees with itself does not pass. The
 * round trips then cover input sizes around the block limits and longer data. Malformed keys,
 * blocks and text have to end in a CryptoError rather than in a result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

using Platform::Bytes;
using Platform::Crypto;
using Platform::CryptoError;

namespace {

// Turns each pair of digits into one byte, so "603d" gives 0x60, 0x3d. It expects an even number
// of digits.
Bytes fromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

} // namespace

TEST(Crypto, DigestsMatchPublishedVectors)
{
    EXPECT_EQ(Crypto::Hex(Crypto::Md5(Crypto::AsBytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Hex(Crypto::Md5(Crypto::AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Hex(Crypto::Sha1(Crypto::AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256(Crypto::AsBytes("abc"))),
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Pbkdf2HmacSha1MatchesRfc6070)
{
    const auto salt = Crypto::AsBytes("salt");
    EXPECT_EQ(Crypto::Hex(Crypto::Pbkdf2HmacSha1("password", salt, 1, 20)), "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6");
    EXPECT_EQ(
        Crypto::Hex(Crypto::Pbkdf2HmacSha1("password", salt, 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
    // SHA-1 yields 20 bytes at a time, so 48 bytes need three derived blocks, the last one cut to
    // 8.
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1("password", salt, 1000, 48).size(), 48u);
    // At least one iteration is required; zero is an error, not an empty or unhashed key.
    EXPECT_THROW(Crypto::Pbkdf2HmacSha1("password", salt, 0, 20), CryptoError);
}

TEST(Crypto, AesMatchesNistVectorAndRoundTripsWithPadding)
{
    const Bytes key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = fromHex("6bc1bee22e409f96e93d7e117393172a");

    const Bytes cipher = Crypto::AesEncrypt(key, iv, plain);
    // The plaintext fills its 16-byte block exactly, so padding adds a whole second block. Only
    // the first block can be compared with the published vector, which has no padding.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Crypto::Hex(std::span(cipher).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Crypto::AesDecrypt(key, iv, cipher), plain);

    // Sizes on both sides of a block: 0, 1 and 15 bytes all seal to 16, 17 to 32 and 4092 to 4096.
    // The sealed size is strictly larger each time because padding adds at least one byte.
    for (const std::size_t size : {0u, 1u, 15u, 17u, 4092u}) {
        const Bytes data(size, 0xA5);
        const Bytes sealed = Crypto::AesEncrypt(key, iv, data);
        EXPECT_EQ(sealed.size() % 16, 0u);
        EXPECT_GT(sealed.size(), size);
        EXPECT_EQ(Crypto::AesDecrypt(key, iv, sealed), data);
    }
}

TEST(Crypto, AesRefusesBadInput)
{
    const Bytes key(32, 1);
    const Bytes iv(16, 2);
    const Bytes cipher = Crypto::AesEncrypt(key, iv, Crypto::AsBytes("secret"));

    // AES itself allows 16-byte keys, but this helper refuses them; the keys it accepts here are
    // 32 bytes long.
    EXPECT_THROW(Crypto::AesEncrypt(Bytes(16, 1), iv, cipher), CryptoError);
    EXPECT_THROW(Crypto::AesDecrypt(key, Bytes(8, 2), cipher), CryptoError);
    // The six-byte text seals to a single block, so 15 bytes are one short of a whole block.
    EXPECT_THROW(Crypto::AesDecrypt(key, iv, std::span(cipher).first(15)), CryptoError);
    // Even an empty text seals to 16 bytes, so an empty ciphertext cannot be the result of an
    // encryption.
    EXPECT_THROW(Crypto::AesDecrypt(key, iv, Bytes{}), CryptoError);
    // A wrong key almost always breaks the padding; when it does not, the text still differs.
    const std::string secret = "secret";
    // Either outcome passes, an error or a different text; only getting the original text back
    // fails.
    try {
        EXPECT_NE(Crypto::AesDecrypt(Bytes(32, 9), iv, cipher), Bytes(secret.begin(), secret.end()));
    } catch (const CryptoError&) {
    }
}

TEST(Crypto, Base64MatchesRfc4648)
{
    // The lengths run through each remainder by three: "f" leaves one byte and needs two padding
    // signs, "fo" leaves two and needs one, "foo" needs none.
    const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes(plain)), encoded);
        const Bytes decoded = Crypto::Base64Decode(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain) << encoded;
    }
}

TEST(Crypto, Base64RoundTripsEveryByteWithoutLineBreaks)
{
    Bytes all;
    // The buffer grows from round to round to 255, 510 and 765 bytes, which encode to 340, 680 and
    // 1020 characters. That is well past the 64 or 76 columns at which wrapping encoders break a
    // line.
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) {
            all.push_back(static_cast<std::uint8_t>(b));
        }
        all.pop_back();
        const std::string text = Crypto::Base64Encode(all);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(Crypto::Base64Decode(text), all);
    }
}

TEST(Crypto, InvalidBase64IsAnError)
{
    // The decoder is strict: lengths that are no multiple of four, padding too early or in excess,
    // characters outside the alphabet and text after the padding are all refused. Whitespace is
    // not trimmed at either end.
    for (const char* bad : {"Zg=", "Z===", "====", "Zm9v\n", " Zm9v", "Zm9v ", "Zm=v", "Zm9$", "Zg==Zg==", "Zm9vY"}) {
        EXPECT_THROW(Crypto::Base64Decode(bad), CryptoError) << bad;
    }
}
