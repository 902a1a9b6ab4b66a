#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// How a raid score travels: the game masks it with the battle token and signs the upload with a key that the
// raid service forms the same way from what it received. Shared by the game and the local raid service, so the
// two cannot drift apart; the SHA-1 is passed in, as each links its own digest.
namespace RaidWire {

inline constexpr std::uint64_t TokenFactor = 0x9E3779B97F4A7C15ULL;

// The same call masks and unmasks (XOR with the token times the factor, wrapping).
constexpr std::int64_t MaskScore(std::int64_t score, std::int64_t token)
{
    return static_cast<std::int64_t>(
        static_cast<std::uint64_t>(score) ^ (static_cast<std::uint64_t>(token) * TokenFactor));
}

// Whole minutes of UTC seconds since 1970; the key holds the minute so that a replayed upload grows stale.
constexpr std::int64_t Minute(std::int64_t utcSeconds)
{
    return utcSeconds >= 0 ? utcSeconds / 60 : (utcSeconds - 59) / 60;
}

// "uuid|wire score|try_cnt|token|minute", numbers in decimal.
inline std::string KeyText(
    std::string_view uuid, std::int64_t wireScore, std::int32_t tryCount, std::int64_t token, std::int64_t minute)
{
    std::string text(uuid);
    for (const std::int64_t part : {wireScore, std::int64_t{tryCount}, token, minute}) {
        text += '|';
        text += std::to_string(part);
    }
    return text;
}

// The first 8 bytes of the SHA-1 of KeyText, little-endian. `sha1` maps bytes to the 20-byte digest.
template <class Sha1>
std::int64_t Key(std::string_view uuid, std::int64_t wireScore, std::int32_t tryCount, std::int64_t token,
    std::int64_t minute, Sha1&& sha1)
{
    const std::string text = KeyText(uuid, wireScore, tryCount, token, minute);
    const std::array<std::uint8_t, 20> digest
        = sha1(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    std::uint64_t key = 0;
    for (int i = 7; i >= 0; --i) {
        key = key << 8 | digest[static_cast<std::size_t>(i)];
    }
    return static_cast<std::int64_t>(key);
}

} // namespace RaidWire
} // namespace Platform
