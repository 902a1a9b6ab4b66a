#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/model/MemoryStream.h"
#include "framework/model/SecValueDouble.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

namespace QMModel {

// A saved record. The save manager writes the records one after another into one stream and reads them back in
// the same order; a tagged record starts with its tag and its local version, so a stream that is out of step is
// caught at the next tag. Reads treat the bytes as hostile: a short read or a bad count throws StreamError and
// leaves the holder being read unchanged.
//
// The field readers and writers share the names Load and Save with the record's own operations; a record that
// overrides those calls them as Status::Load and Status::Save (or adds `using Status::Load;`).
class Status {
public:
    template <class Record> class FieldTable;
    struct Header;

    Status() = default;
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    virtual ~Status() = default;

    // Sets up the record's holders and collections; runs once, when the record is first made.
    virtual void Initialize() = 0;
    // Reads the record laid out for the global save version `version`; false when it cannot accept what it read
    // (a local version it does not know), which fails the whole load.
    virtual bool Load(MemoryStream& stream, std::int32_t version) = 0;
    // Writes the newest layout.
    virtual void Save(MemoryStream& stream) = 0;
    // The new-game state.
    virtual void Reset() = 0;

protected:
    // Reads a tag; a different one is logged and thrown: "Incompatible SaveData. Wrong Signature <tag read>".
    static void CheckSignature(MemoryStream& stream, std::uint32_t Signature);
    static std::uint32_t LoadSignature(MemoryStream& stream);
    static void Load(MemoryStream& stream, SecValueDouble& var);
    static void Load(MemoryStream& stream, SecValueFloat& var);
    static void Load(MemoryStream& stream, SecValueInt32& var);
    static void Load(MemoryStream& stream, SecValueInt64& var);
    // An int32 byte count, then UTF-8; invalid sequences become U+FFFD. A negative count or one beyond the
    // bytes left throws before anything is allocated.
    static std::string LoadString(MemoryStream& stream);
    // An int32 count of items of at least `itemBytes` bytes each. A negative count, or one that the bytes left
    // cannot hold, throws before anything is sized by it.
    static std::int32_t LoadCount(MemoryStream& stream, std::size_t itemBytes);
    // The same check for a count already read.
    static void CheckCount(std::int32_t count, const MemoryStream& stream, std::size_t itemBytes);

    static void SaveSignature(MemoryStream& stream, std::uint32_t val);
    static void Save(MemoryStream& stream, double var);
    static void Save(MemoryStream& stream, const SecValueDouble& var);
    static void Save(MemoryStream& stream, float var);
    static void Save(MemoryStream& stream, const SecValueFloat& var);
    static void Save(MemoryStream& stream, std::int32_t var);
    static void Save(MemoryStream& stream, const SecValueInt32& var);
    static void Save(MemoryStream& stream, std::int64_t var);
    static void Save(MemoryStream& stream, const SecValueInt64& var);
    static void Save(MemoryStream& stream, std::string_view var);
};

// How a record opens, read and written in one place. In images of global version 2 on a tagged record starts
// with its tag; from global version 1 on every record then holds its local version. Images of global version 0
// hold neither, and the record reads its version-0 layout.
struct Status::Header {
    // None for the primary record, which stands alone in its block.
    std::optional<std::uint32_t> Signature;
    // Images of older global versions do not hold the record at all.
    std::int32_t FirstGlobalVersion = 0;

    bool IsIn(std::int32_t globalVersion) const { return globalVersion >= FirstGlobalVersion; }
    // Reads the header of an image of `globalVersion` (one that IsIn) and returns the local version, which
    // LocalVersion then holds. A wrong tag throws as CheckSignature does.
    std::int32_t Load(MemoryStream& stream, std::int32_t globalVersion, SecValueInt32& LocalVersion) const;
    // LocalVersion becomes the newest layout's number, which follows the tag.
    void Save(MemoryStream& stream, SecValueInt32& LocalVersion, std::int32_t newest) const;
};

} // namespace QMModel

#include "framework/model/StatusFieldTable.h"
