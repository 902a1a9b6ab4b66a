#pragma once

#include "framework/model/StatusHolder.h"

namespace Model {

// Base of the game's block-2 records, each of which opens with the tagged header (Status::Header).
template <class T> class SavedRecord : public QMModel::StatusHolder<T> {
protected:
    using Status = QMModel::Status;
};

} // namespace Model
