#pragma once

#include "framework/model/QMBinaryStream.h"

namespace QMModel {

// An item of a saved record's list, saved and loaded by the record.
class IStatus {
public:
    virtual ~IStatus() = default;
    virtual void Load(QMBinaryStream& stream) = 0;
    virtual void Save(QMBinaryStream& stream) = 0;
    virtual void Clear() = 0;
};

} // namespace QMModel
