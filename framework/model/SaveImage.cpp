/*
 * Converts between a page of game records and the encrypted two-block save image. Build lets the
 * records write themselves into two plain streams, encrypts each and lays them out at fixed
 * places; Load deciphers both blocks, reads the version and lets the records of the matching page
 * read themselves back. Both need the key from KeyGen, which must come from the same pass phrase
 * and salt for an image to open again.
 */
#include "framework/model/SaveImage.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/model/QMBinaryStream.h"
#include "platform/crypto/Crypto.h"
#include "platform/text/HexDigit.h"

namespace QMModel {
namespace {

using Platform::Crypto;

// Changing this count changes every derived key, so images already written would no longer open.
constexpr int KeyIterations = 1000;
constexpr int KeyTries = 5;

std::vector<std::uint8_t> encrypt(const SaveImage::Key& key, const MemoryStream& plain)
{
    return Crypto::AesEncrypt(key.key, key.vector, plain.Bytes());
}

// The derived keys of this process by pass phrase and salt. The derivation is slow by design and its result
// depends on nothing else, so every save after the first reuses it. Only successes are kept.
class KeyCache {
public:
    SaveImage::Key Get(std::string_view password, std::span<const std::uint8_t> salt)
    {
        // The id owns copies of both parts, since the arguments are only views and the map entry
        // outlives them.
        std::pair<std::string, std::vector<std::uint8_t>> id{std::string(password), {salt.begin(), salt.end()}};
        // Held across the derivation, so two threads asking at once derive it once.
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_keys.find(id); found != m_keys.end()) {
            return found->second;
        }
        const SaveImage::Key key = SaveImage::DeriveKey(password, salt);
        m_keys.emplace(std::move(id), key);
        return key;
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::vector<std::uint8_t>>, SaveImage::Key> m_keys;
};

} // namespace

SaveImage::Key SaveImage::KeyGen(std::string_view password, std::span<const std::uint8_t> salt)
{
    static KeyCache cache;
    return cache.Get(password, salt);
}

SaveImage::Key SaveImage::DeriveKey(std::string_view password, std::span<const std::uint8_t> salt)
{
    // Only a CryptoError leads to another try; any other exception leaves at once.
    for (int attempt = 0; attempt < KeyTries; ++attempt) {
        try {
            // 48 bytes are the 32 of the key followed by the 16 of the vector.
            const auto derived = Crypto::Pbkdf2HmacSha1(password, salt, KeyIterations, 48);
            Key made{};
            std::copy_n(derived.begin(), made.key.size(), made.key.begin());
            std::copy_n(derived.begin() + made.key.size(), made.vector.size(), made.vector.begin());
            return made;
        } catch (const Platform::CryptoError&) {
        }
    }
    throw std::runtime_error("Could not Generate Key");
}

std::vector<std::uint8_t> SaveImage::SaltFromHex(std::string_view hex)
{
    const auto bad = [] { return std::invalid_argument("The save salt must be 16 hexadecimal digits (8 bytes)"); };
    if (hex.size() != 16) {
        throw bad();
    }
    std::vector<std::uint8_t> salt;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = Platform::HexDigit(hex[i]);
        const int low = Platform::HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            throw bad();
        }
        salt.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return salt;
}

std::vector<std::uint8_t> SaveImage::Build(const Page& page, const Key& key)
{
    MemoryStream primary;
    // The version goes ahead of the records because Load needs it to choose the page that reads
    // them.
    QMBinaryStream(primary).Write(page.Version);
    for (Status* record : page.Primary) {
        record->Save(primary);
    }
    const std::vector<std::uint8_t> block1 = encrypt(key, primary);
    // Checked after encryption because padding adds 1 to 16 bytes: 4079 plain bytes become 4080
    // and fit, while 4080 become 4096 and are refused.
    if (block1.size() > MaxBlock1Length) {
        throw std::length_error(
            "Block 1 of the save image takes " + std::to_string(block1.size()) + " bytes; it must end by offset 4096");
    }
    MemoryStream slave;
    for (Status* record : page.Slave) {
        record->Save(slave);
    }
    const std::vector<std::uint8_t> block2 = encrypt(key, slave);

    MemoryStream image;
    QMBinaryStream(image).Write(static_cast<std::int32_t>(block1.size()));
    image.Write(block1);
    // Block 2 starts here however short block 1 is; Decrypt relies on this, as the image stores no
    // length or offset for it.
    image.Seek(Block2Offset);
    image.Write(block2);
    return image.Bytes();
}

SaveImage::Blocks SaveImage::Decrypt(std::span<const std::uint8_t> image, const Key& key)
{
    // An image under 4 bytes gives a short head, so ReadInt32 throws StreamError; first(4) on it
    // would be undefined behaviour.
    const auto lengthWord = image.first(std::min<std::size_t>(image.size(), 4));
    MemoryStream head(std::vector<std::uint8_t>(lengthWord.begin(), lengthWord.end()));
    const std::int32_t length = QMBinaryStream(head).ReadInt32();
    constexpr auto cipherBlock = static_cast<std::int32_t>(Crypto::AesBlockSize);
    if (length < cipherBlock || length > static_cast<std::int32_t>(MaxBlock1Length) || length % cipherBlock != 0) {
        throw StreamError("Bad length of block 1 in the save image: " + std::to_string(length));
    }
    // Even an empty block 2 encrypts to 16 bytes, so a whole image is longer than 4096. Passing
    // this also keeps the block 1 range in bounds, as it ends by 4 + 4080 = 4084.
    if (image.size() <= Block2Offset) {
        throw StreamError("The save image of " + std::to_string(image.size()) + " bytes holds no block 2");
    }
    return {
        Crypto::AesDecrypt(key.key, key.vector, image.subspan(4, static_cast<std::size_t>(length))),
        Crypto::AesDecrypt(key.key, key.vector, image.subspan(Block2Offset)),
    };
}

std::optional<std::int32_t> SaveImage::Load(
    std::span<const std::uint8_t> image, const Key& key, const PageOf& getFileFormat)
{
    Blocks blocks = Decrypt(image, key);
    MemoryStream primary(std::move(blocks.primary));
    const std::int32_t version = QMBinaryStream(primary).ReadInt32();
    const Page page = getFileFormat(version);
    // Nothing written by Build separates the records, so they must load in the order in which they
    // were saved.
    for (Status* record : page.Primary) {
        if (!record->Load(primary, version)) {
            // Records before the one that refused have already loaded from this image and are not
            // put back.
            return std::nullopt;
        }
    }
    MemoryStream slave(std::move(blocks.slave));
    for (Status* record : page.Slave) {
        if (!record->Load(slave, version)) {
            return std::nullopt;
        }
    }
    return version;
}

} // namespace QMModel
