// Save images are read as outside input (a damaged file, a stored copy, a cloud download): any bytes must load or
// fail with an error, without touching memory they do not own, leaking or looping.
// Input: a mode byte. Even: the rest is the image. Odd: a byte giving the length of block 1's plain text, that
// text, then block 2's plain text; both are enciphered and framed here, so the records read bytes of the fuzzer's
// choosing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "framework/model/QMBinaryStream.h"
#include "framework/model/SaveImage.h"
#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"

namespace {

using QMModel::MemoryStream;
using QMModel::QMBinaryStream;
using QMModel::Status;

// Block 1: an untagged record with a local version, as the primary record is.
class Head final : public Status {
public:
    void Initialize() override { }
    bool Load(MemoryStream& stream, std::int32_t) override
    {
        const std::int32_t local = QMBinaryStream(stream).ReadInt32();
        if (local < 0 || local > 1) {
            return false;
        }
        return Fields.Load(stream, *this, local);
    }
    void Save(MemoryStream&) override { }
    void Reset() override { }

private:
    QMModel::SecValueInt64 m_gold;
    QMModel::SecValueFloat m_rate;
    std::string m_name;
    static const FieldTable<Head> Fields;
};

const Status::FieldTable<Head> Head::Fields{{&Head::m_gold}, {&Head::m_rate, 1}, {&Head::m_name}};

// Block 2: a tagged record holding a counted list, as the land and decoration records do.
class List final : public Status {
public:
    void Initialize() override { }
    bool Load(MemoryStream& stream, std::int32_t version) override
    {
        if (version >= 2) {
            CheckSignature(stream, Tag);
        }
        QMBinaryStream numbers(stream);
        const std::int32_t count = numbers.ReadInt32();
        if (count < 0 || static_cast<std::size_t>(count) > stream.Remaining() / 8) {
            throw QMModel::StreamError("Bad list length");
        }
        m_items.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            m_items.push_back(numbers.ReadInt64());
        }
        m_label = LoadString(stream);
        return true;
    }
    void Save(MemoryStream&) override { }
    void Reset() override { m_items.clear(); }

private:
    static constexpr std::uint32_t Tag = 0x11575A7E;
    std::vector<std::int64_t> m_items;
    std::string m_label;
};

QMModel::SaveImage::Key key;

std::vector<std::uint8_t> frame(std::span<const std::uint8_t> block1, std::span<const std::uint8_t> block2)
{
    using Platform::Crypto;
    const auto cipher1 = Crypto::AesEncrypt(key.key, key.vector, block1);
    if (cipher1.size() > QMModel::SaveImage::MaxBlock1Length) {
        return {};
    }
    MemoryStream image;
    QMBinaryStream(image).Write(static_cast<std::int32_t>(cipher1.size()));
    image.Write(cipher1);
    image.Seek(QMModel::SaveImage::Block2Offset);
    image.Write(Crypto::AesEncrypt(key.key, key.vector, block2));
    return image.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::Log::SetEchoToStderr(false);
    key = QMModel::SaveImage::KeyGen("fuzzpassphrase", std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    std::vector<std::uint8_t> image;
    if (data[0] % 2 == 0) {
        image.assign(input.begin(), input.end());
    } else {
        if (input.empty()) {
            return 0;
        }
        const std::size_t length = std::min<std::size_t>(input[0], input.size() - 1);
        image = frame(input.subspan(1, length), input.subspan(1 + length));
    }
    Head head;
    List first;
    List second;
    try {
        QMModel::SaveImage::Load(image, key, [&](std::int32_t version) {
            return QMModel::Page{version, {&head}, {&first, &second}};
        });
    } catch (const std::exception&) {
    }
    return 0;
}
