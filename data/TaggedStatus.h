#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/model/StatusHolder.h"

namespace Model {

// A record of block 2 of the save image, opened by its tag and its int32 local version. Images of global
// version 1 carry only the local version and those of global version 0 neither; those records were all
// written in their version-0 layout.
template <class T> class TaggedStatus : public QMModel::StatusHolder<T> {
protected:
    // Reads the header into LocalVersion and returns the local version to read the fields with.
    static std::int32_t LoadHeader(QMModel::MemoryStream& stream, std::int32_t globalVersion, std::uint32_t Signature,
        QMModel::SecValueInt32& LocalVersion)
    {
        if (globalVersion >= 2) {
            QMModel::Status::CheckSignature(stream, Signature);
        }
        if (globalVersion >= 1) {
            QMModel::Status::Load(stream, LocalVersion);
        } else {
            LocalVersion.SetValue(0);
        }
        return LocalVersion.Value();
    }

    // Reads the int32 count of a list whose items take at least `itemBytes` each. A count the remaining bytes
    // cannot hold is a short read, found before the caller sizes anything by it. A negative count is no items.
    static std::int32_t LoadCount(QMModel::MemoryStream& stream, std::size_t itemBytes)
    {
        QMModel::SecValueInt32 count;
        QMModel::Status::Load(stream, count);
        if (count.Value() > 0 && static_cast<std::size_t>(count.Value()) > stream.Remaining() / itemBytes) {
            throw QMModel::StreamError("List of " + count.ToString() + " items is longer than the data left");
        }
        return count.Value();
    }

    static void SaveHeader(QMModel::MemoryStream& stream, std::uint32_t Signature, std::int32_t localVersion)
    {
        QMModel::Status::SaveSignature(stream, Signature);
        QMModel::Status::Save(stream, localVersion);
    }
};

} // namespace Model
