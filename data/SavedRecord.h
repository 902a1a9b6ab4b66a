#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/model/StatusHolder.h"

namespace Model {

// Base of the game's block-2 records: the header every one of them opens with, and the hostile-count check
// their lists share.
template <class T> class SavedRecord : public QMModel::StatusHolder<T> {
protected:
    using Status = QMModel::Status;

    // The standard header of an image of `globalVersion`: from 2 on the tag, then the local version; in 1 the
    // local version alone; in 0 neither, and the record reads its version-0 layout whatever LocalVersion held
    // before. Returns the local version, which LocalVersion then holds.
    static std::int32_t LoadHeader(QMModel::MemoryStream& stream, std::uint32_t Signature, std::int32_t globalVersion,
        QMModel::SecValueInt32& LocalVersion)
    {
        if (globalVersion >= 2) {
            Status::CheckSignature(stream, Signature);
        }
        if (globalVersion >= 1) {
            Status::Load(stream, LocalVersion);
        } else {
            LocalVersion.SetValue(0);
        }
        return LocalVersion.Value();
    }

    // LocalVersion becomes the newest layout's number, which follows the tag.
    static void SaveHeader(QMModel::MemoryStream& stream, std::uint32_t Signature, QMModel::SecValueInt32& LocalVersion,
        std::int32_t newest)
    {
        LocalVersion.SetValue(newest);
        Status::SaveSignature(stream, Signature);
        Status::Save(stream, LocalVersion);
    }

    // An int32 count of items of at least `itemBytes` bytes each. A negative count, or one that the bytes left
    // cannot hold, throws before anything is sized by it.
    static std::int32_t LoadCount(QMModel::MemoryStream& stream, std::size_t itemBytes)
    {
        QMModel::SecValueInt32 count(0, 1);
        Status::Load(stream, count);
        const std::int32_t n = count.Value();
        if (n < 0 || static_cast<std::size_t>(n) > stream.Remaining() / itemBytes) {
            throw QMModel::StreamError(
                "Bad item count " + std::to_string(n) + " with " + std::to_string(stream.Remaining()) + " bytes left");
        }
        return n;
    }
};

} // namespace Model
