#pragma once

#include <memory>
#include <vector>

#include "framework/model/IStatus.h"
#include "framework/model/MemoryStream.h"

namespace Model {

// A town decoration plane as the decoration record sees it; the town's DecorationPlane implements it.
class IDecorationPlane {
public:
    // The placed items of one plane, as its saved block was read.
    using CellDataList = std::vector<std::unique_ptr<QMModel::IStatus>>;

    virtual ~IDecorationPlane() = default;
    // Writes the plane's block while holding the plane's own lock.
    virtual void Save(QMModel::MemoryStream& stream) = 0;
};

} // namespace Model
