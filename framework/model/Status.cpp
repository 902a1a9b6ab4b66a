/*
 * Reads and writes the basic parts of saved records: tags, numbers, strings, counts and the header
 * that opens a record. The calls advance one shared stream, so loads must mirror the order and the
 * types of the saves. Masked holders are unmasked on the way out, and on the way in they are set
 * only once the read has succeeded.
 */
#include "framework/model/Status.h"

#include <limits>

#include "framework/model/QMBinaryStream.h"
#include "platform/log/Log.h"

namespace QMModel {
namespace {

// Copies valid UTF-8 and puts U+FFFD for each maximal invalid part, the replacement the save format expects.
std::string sanitizeUtf8(const std::vector<std::uint8_t>& bytes)
{
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            text.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only the second byte has a narrower range after some leads: E0 and F0 raise low to
        // refuse overlong forms, ED lowers high to refuse surrogates, and F4 lowers it to stop at
        // U+10FFFF. A lead that matches no branch below keeps length 0 and is replaced alone.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        std::size_t j = i + 1;
        if (length > 0 && j < bytes.size() && bytes[j] >= low && bytes[j] <= high) {
            ++j;
            while (j < i + length && j < bytes.size() && bytes[j] >= 0x80 && bytes[j] <= 0xBF) {
                ++j;
            }
        }
        if (length > 0 && j == i + length) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
        } else {
            text.append(replacement);
        }
        // j stops at the byte that broke the sequence, so that byte is examined afresh: E2 82 41
        // gives one U+FFFD and then 'A'.
        i = j;
    }
    return text;
}

} // namespace

void Status::CheckSignature(MemoryStream& stream, std::uint32_t Signature)
{
    const std::uint32_t read = LoadSignature(stream);
    if (read != Signature) {
        const std::string message = "Incompatible SaveData. Wrong Signature " + std::to_string(read);
        Platform::Log::Error(message);
        throw StreamError(message);
    }
}

std::uint32_t Status::LoadSignature(MemoryStream& stream)
{
    // The tag travels as an int32 with the same bits, so one from 0x80000000 up is stored as a
    // negative number.
    return static_cast<std::uint32_t>(QMBinaryStream(stream).ReadInt32());
}

void Status::Load(MemoryStream& stream, SecValueDouble& var)
{
    var.SetValue(QMBinaryStream(stream).ReadDouble());
}
void Status::Load(MemoryStream& stream, SecValueFloat& var)
{
    var.SetValue(QMBinaryStream(stream).ReadSingle());
}
void Status::Load(MemoryStream& stream, SecValueInt32& var)
{
    var.SetValue(QMBinaryStream(stream).ReadInt32());
}
void Status::Load(MemoryStream& stream, SecValueInt64& var)
{
    var.SetValue(QMBinaryStream(stream).ReadInt64());
}

std::string Status::LoadString(MemoryStream& stream)
{
    const std::size_t start = stream.Position();
    const std::int32_t count = QMBinaryStream(stream).ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > stream.Remaining()) {
        // Puts the position back before the count, so the refused string consumes nothing.
        stream.Seek(start);
        throw StreamError("Bad string length " + std::to_string(count));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    stream.ReadExactly(bytes);
    return sanitizeUtf8(bytes);
}

void Status::SaveSignature(MemoryStream& stream, std::uint32_t val)
{
    QMBinaryStream(stream).Write(static_cast<std::int32_t>(val));
}

void Status::Save(MemoryStream& stream, double var)
{
    QMBinaryStream(stream).Write(var);
}
void Status::Save(MemoryStream& stream, const SecValueDouble& var)
{
    Save(stream, var.Value());
}
void Status::Save(MemoryStream& stream, float var)
{
    QMBinaryStream(stream).Write(var);
}
void Status::Save(MemoryStream& stream, const SecValueFloat& var)
{
    Save(stream, var.Value());
}
void Status::Save(MemoryStream& stream, std::int32_t var)
{
    QMBinaryStream(stream).Write(var);
}
void Status::Save(MemoryStream& stream, const SecValueInt32& var)
{
    Save(stream, var.Value());
}
void Status::Save(MemoryStream& stream, std::int64_t var)
{
    QMBinaryStream(stream).Write(var);
}
void Status::Save(MemoryStream& stream, const SecValueInt64& var)
{
    Save(stream, var.Value());
}

void Status::Save(MemoryStream& stream, std::string_view var)
{
    // Past this size the int32 length would turn negative or wrap, and LoadString could not read
    // the string back.
    if (var.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw StreamError("String too long to save");
    }
    QMBinaryStream(stream).Write(static_cast<std::int32_t>(var.size()));
    stream.Write({reinterpret_cast<const std::uint8_t*>(var.data()), var.size()});
}

std::int32_t Status::LoadCount(MemoryStream& stream, std::size_t itemBytes)
{
    SecValueInt32 count(0, 1);
    Load(stream, count);
    CheckCount(count.Value(), stream, itemBytes);
    return count.Value();
}

void Status::CheckCount(std::int32_t count, const MemoryStream& stream, std::size_t itemBytes)
{
    // Negatives are caught before the cast would make them huge. Dividing avoids the overflow a
    // product could have, and needs itemBytes above 0: with 10 bytes left and 4-byte items, a
    // count of 2 passes and 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > stream.Remaining() / itemBytes) {
        throw StreamError(
            "Bad item count " + std::to_string(count) + " with " + std::to_string(stream.Remaining()) + " bytes left");
    }
}

std::int32_t Status::Header::Load(MemoryStream& stream, std::int32_t globalVersion, SecValueInt32& LocalVersion) const
{
    if (Signature && globalVersion >= 2) {
        CheckSignature(stream, *Signature);
    }
    if (globalVersion >= 1) {
        // The qualifier is needed because Header::Load hides the field readers of the same name.
        Status::Load(stream, LocalVersion);
    } else {
        // The holder may still carry a number from an earlier load or save.
        LocalVersion.SetValue(0);
    }
    return LocalVersion.Value();
}

// The tag is written without a version test, so a tagged record reads back only under global
// version 2 or later.
void Status::Header::Save(MemoryStream& stream, SecValueInt32& LocalVersion, std::int32_t newest) const
{
    LocalVersion.SetValue(newest);
    if (Signature) {
        SaveSignature(stream, *Signature);
    }
    Status::Save(stream, LocalVersion);
}

} // namespace QMModel
