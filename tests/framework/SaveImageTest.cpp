/*
 * Checks the encrypted save image byte by byte: its layout, its size limit, how it fails on
 * damage, and the salt and key that open it. Images come from SaveImage::Build or the fixture's
 * Image and go back through SaveImage::Load, whose callback supplies the records to fill. The
 * layout test decrypts with the crypto primitives instead, so an error shared by Build and Load
 * would still show. The last test calls KeyGen from several threads and compares the keys with
 * separately derived ones.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMBinaryStream.h"
#include "platform/crypto/Crypto.h"
#include "tests/framework/SaveFixture.h"

using namespace SaveTest;
using Platform::Crypto;
using QMModel::SaveImage;

namespace {

// Needs an image of at least four bytes, as the length word is copied out of its front.
std::int32_t lengthOfBlock1(const Bytes& image)
{
    QMModel::MemoryStream head(Bytes(image.begin(), image.begin() + 4));
    return QMModel::QMBinaryStream(head).ReadInt32();
}

// Overwrites only the length word and leaves the encrypted bytes alone. Going through the same
// stream class as the reader keeps the byte order equal.
void setLengthOfBlock1(Bytes& image, std::int32_t length)
{
    QMModel::MemoryStream head;
    QMModel::QMBinaryStream(head).Write(length);
    std::copy(head.Bytes().begin(), head.Bytes().end(), image.begin());
}

} // namespace

// Checked against the primitives directly, so a wrong iteration count, key split or block offset shows.
TEST(SaveImage, LayoutIsLengthThenBlock1ThenZerosThenBlock2FromOffset4096)
{
    Records records;
    records.Set(41);
    const Bytes image = SaveImage::Build(records.Page(3), TestKey());

    // One derivation of 1000 rounds gives 48 bytes: the first 32 are the key and the last 16 the
    // vector. The salt bytes are the fixture's hexadecimal salt written out.
    const Bytes derived = Crypto::Pbkdf2HmacSha1(
        "testpassphrasefortests", std::vector<std::uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}, 1000, 48);
    const std::span<const std::uint8_t> key(derived.data(), 32);
    const std::span<const std::uint8_t> vector(derived.data() + 32, 16);

    // The record's text is empty here, so block 1 is 4 + 16 = 20 bytes in plain and 32 once
    // padded. The encrypted part ends at offset 36, and zeros follow up to 4095.
    const std::int32_t n = lengthOfBlock1(image);
    ASSERT_GT(n, 0);
    EXPECT_EQ(n % 16, 0);
    const Bytes block1 = Crypto::AesDecrypt(key, vector, std::span(image).subspan(4, static_cast<std::size_t>(n)));
    for (std::size_t i = 4 + static_cast<std::size_t>(n); i < 4096; ++i) {
        ASSERT_EQ(image[i], 0) << "at " << i;
    }
    // Both blocks are decrypted with the same key and vector, each from its own start, so block 2
    // does not depend on block 1.
    const Bytes block2 = Crypto::AesDecrypt(key, vector, std::span(image).subspan(4096));

    QMModel::MemoryStream plain1;
    // The global version stands once, in front of block 1; block 2 begins directly with its first
    // record.
    QMModel::QMBinaryStream(plain1).Write(std::int32_t{3});
    records.primary.Save(plain1);
    EXPECT_EQ(block1, plain1.Bytes());
    QMModel::MemoryStream plain2;
    // The order matters, as records are stored one after another as the page lists them.
    records.slave.Save(plain2);
    records.extra.Save(plain2);
    EXPECT_EQ(block2, plain2.Bytes());

    const auto loaded = Read(image);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->version, 3);
    EXPECT_EQ(loaded->value, 41);
}

// Block 1 is whole cipher blocks, so the largest that ends by 4096 is 4080 bytes; one more byte of records
// makes it 4096 and the build is refused.
TEST(SaveImage, Block1OfUpTo4080BytesFitsAndALongerOneIsRefused)
{
    // Block 1 holds the version word and a record of 16 bytes besides its text: 4079 bytes, padded to 4080.
    Records records;
    records.primary.pad.assign(4059, 'p');
    const Bytes fits = SaveImage::Build(records.Page(3), TestKey());
    EXPECT_EQ(lengthOfBlock1(fits), 4080);
    // The block ends at 4 + 4080 = 4084, so the last 12 bytes before block 2 must be zero.
    EXPECT_TRUE(std::all_of(fits.begin() + 4084, fits.begin() + 4096, [](std::uint8_t b) { return b == 0; }));
    Records loaded;
    EXPECT_EQ(SaveImage::Load(fits, TestKey(), [&](std::int32_t v) { return loaded.Page(v); }), 3);
    EXPECT_EQ(loaded.primary.pad.size(), 4059u);

    // With 4080 plain bytes the padding needs a whole block of its own. That makes 4096 encrypted
    // bytes, which would end at 4100, inside block 2.
    records.primary.pad.push_back('p');
    EXPECT_THROW(SaveImage::Build(records.Page(3), TestKey()), std::length_error);
}

// Damaged framing, ciphertext or records fail the load with an error; a record refusing its version gives none.
TEST(SaveImage, DamageFailsTheLoadAndARefusingRecordGivesNone)
{
    const Bytes good = Image(5);
    struct Case {
        const char* damage;
        std::function<Bytes()> make;
    };
    // Each case makes its own image, either from a copy of the good one or from new records, so no
    // damage carries over to the next.
    const std::vector<Case> cases = {
        {"negative block-1 length",
            [&] {
                Bytes b = good;
                setLengthOfBlock1(b, -16);
                return b;
            }},
        {"zero block-1 length",
            [&] {
                Bytes b = good;
                setLengthOfBlock1(b, 0);
                return b;
            }},
        {"block-1 length not whole blocks",
            [&] {
                Bytes b = good;
                // The good length is a multiple of 16, so one more never is.
                setLengthOfBlock1(b, lengthOfBlock1(good) + 1);
                return b;
            }},
        {"block-1 length 4092",
            [&] {
                Bytes b = good;
                // 4 + 4092 is exactly 4096, so the block would not run into block 2; it is refused
                // because 4092 is not a multiple of 16.
                setLengthOfBlock1(b, 4092);
                return b;
            }},
        {"block-1 length past offset 4096",
            [&] {
                Bytes b = good;
                // The opposite case: 4096 is whole blocks, but with the length word the block
                // would end at 4100.
                setLengthOfBlock1(b, 4096);
                return b;
            }},
        {"huge block-1 length",
            [&] {
                Bytes b = good;
                // Also a multiple of 16, so it passes the whole-block rule and has to be stopped
                // by its size.
                setLengthOfBlock1(b, 0x7ffffff0);
                return b;
            }},
        {"block-1 length beyond the data", [&] { return Bytes(good.begin(), good.begin() + 40); }},
        {"shorter than the length word",
            [] {
                return Bytes{0x30, 0};
            }},
        {"empty", [] { return Bytes{}; }},
        {"no block 2", [&] { return Bytes(good.begin(), good.begin() + 4096); }},
        {"block 2 not whole blocks", [&] { return Bytes(good.begin(), good.end() - 1); }},
        {"flipped byte in block 1",
            [&] {
                // Byte 4 is the first encrypted byte, right behind the length word.
                Bytes b = good;
                b[4] ^= 1;
                return b;
            }},
        {"another key's image",
            [] {
                Records records;
                return SaveImage::Build(records.Page(3), SaveImage::KeyGen("otherpassphrase", Bytes(8, 7)));
            }},
        {"records out of step (wrong tag)",
            [] {
                Records records;
                QMModel::Page page = records.Page(3);
                // The image is well formed and decrypts, but block 2 now starts with the other
                // record's tag, so the signature check of the first record read there fails.
                std::swap(page.Slave[0], page.Slave[1]);
                return SaveImage::Build(page, TestKey());
            }},
        {"block 2 ends early (short read)",
            [] {
                Records records;
                QMModel::Page page = records.Page(3);
                // Block 2 holds one record while the loader's page expects two, so the second read
                // runs out of data.
                page.Slave.pop_back();
                return SaveImage::Build(page, TestKey());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Records records;
        // 99 differs from the good image's 5 and from the 0 of new records, so a record
        // overwritten by a failed load would show.
        records.Set(99);
        const Bytes image = c.make();
        EXPECT_ANY_THROW(SaveImage::Load(image, TestKey(), [&](std::int32_t v) { return records.Page(v); }));
        // Framing and ciphertext are checked before any record reads.
        if (std::string(c.damage).find("records") == std::string::npos
            && std::string(c.damage).find("short read") == std::string::npos) {
            // The case's text decides whether this check runs, so renaming a case can switch it on
            // or off. The two cases left out fail while records are being read, when some may
            // already have changed.
            EXPECT_EQ(records.Value(), 99);
        }
    }

    Records newer;
    // The record writes local version 1, which Load refuses by returning false. The image itself
    // is intact, so the result is an empty optional and not an exception.
    newer.slave.localVersion = 1;
    Records records;
    EXPECT_EQ(SaveImage::Load(SaveImage::Build(newer.Page(3), TestKey()), TestKey(),
                  [&](std::int32_t v) { return records.Page(v); }),
        std::nullopt);
}

TEST(SaveImage, SaltIsSixteenHexDigitsAndTheErrorDoesNotRepeatIt)
{
    EXPECT_EQ(SaveImage::SaltFromHex("00ff10Ab7c9d0e01"), (Bytes{0x00, 0xff, 0x10, 0xab, 0x7c, 0x9d, 0x0e, 0x01}));
    // After the empty text come 15 digits, 17 digits, 16 characters ending in a letter that is no
    // digit, and 16 characters that are mostly no digits.
    for (const std::string bad : {"", "00ff10ab7c9d0e0", "00830f0038ac55728", "00ja70iz4j1h6z8s", "secretsecretsecr"}) {
        SCOPED_TRACE(bad);
        try {
            SaveImage::SaltFromHex(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // An empty text is found at position 0 of any string, so the search below would fail
            // for it whatever the message says.
            if (!bad.empty()) {
                EXPECT_EQ(std::string(e.what()).find(bad), std::string::npos);
            }
            EXPECT_NE(std::string(e.what()).find("16 hexadecimal digits"), std::string::npos);
        }
    }
}

// The key is derived once per pass phrase and salt and handed out from then on, to any thread; a cached key of
// one pair is never given for another.
TEST(SaveImageConcurrency, KeyGenHandsEachPassPhraseAndSaltItsOwnDerivedKey)
{
    // The first two pairs share a pass phrase and the first and third share a salt, so a cache
    // that looked at only one of the two would hand out a wrong key. The last pair has both empty.
    const std::vector<std::pair<std::string, Bytes>> pairs = {
        {"firstpassphrase", Bytes(8, 1)},
        {"firstpassphrase", Bytes(8, 2)},
        {"secondpassphrase", Bytes(8, 1)},
        {"", Bytes{}},
    };
    std::vector<SaveImage::Key> expected;
    for (const auto& [password, salt] : pairs) {
        // The expected keys come from DeriveKey, so KeyGen's answers are not merely compared with
        // each other.
        expected.push_back(SaveImage::DeriveKey(password, salt));
    }
    // The keys must differ from one another first, or a mix-up between pairs would go unnoticed
    // below.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t j = i + 1; j < expected.size(); ++j) {
            EXPECT_NE(expected[i].key, expected[j].key) << i << " and " << j;
        }
    }

    // One list per thread, all made before the threads start, so no thread writes to another's
    // list and the references stay valid without a lock.
    std::vector<std::vector<SaveImage::Key>> got(4);
    std::vector<std::thread> threads;
    for (auto& keys : got) {
        threads.emplace_back([&pairs, &keys] {
            // Four threads ask three times for four keys, 48 calls in all. The first round lets
            // them meet on keys not yet cached, and later rounds ask for the same pairs again.
            for (int round = 0; round < 3; ++round) {
                for (const auto& [password, salt] : pairs) {
                    keys.push_back(SaveImage::KeyGen(password, salt));
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        // The lists may be read only after every thread has ended.
        thread.join();
    }
    for (const auto& keys : got) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // Keys were added in the order of the pairs, round after round, so the remainder finds
            // the pair: k = 6 is in the second round and 6 % 4 = 2, the third pair.
            EXPECT_EQ(keys[k].key, expected[k % pairs.size()].key);
            EXPECT_EQ(keys[k].vector, expected[k % pairs.size()].vector);
        }
    }
}
