#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    class FieldTable;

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

// A record's plain fields described once, each with the local versions in which it exists, so that one table
// both writes the newest layout and reads any older one. Adding a field in local version 4 is one line:
//     FieldTable m_fields {{&m_gold, 1}, {&m_fame, 1, 3}, {&m_name, 4}};
class Status::FieldTable {
public:
    using Target = std::variant<SecValueInt32*, SecValueInt64*, SecValueFloat*, SecValueDouble*, std::string*>;
    struct Field {
        Target target;
        // The first and the last local version holding the field.
        std::int32_t since = 0;
        std::int32_t until = std::numeric_limits<std::int32_t>::max();
    };

    FieldTable(std::initializer_list<Field> fields)
        : m_fields(fields)
    {
    }

    // Writes, in order, the fields that exist in `localVersion`.
    void Save(MemoryStream& stream, std::int32_t localVersion) const;
    // Reads, in order, the fields that exist in `localVersion`; the others keep their values.
    void Load(MemoryStream& stream, std::int32_t localVersion) const;

private:
    std::vector<Field> m_fields;
};

} // namespace QMModel
