#pragma once

#include "framework/link/ICommonRequestLink.h"

namespace Shell {

// The framework's requests open as every request of the game does (the application's identification).
class CommonRequestLink final : public QMModel::ICommonRequestLink {
public:
    std::string AppName() const override;
    void WriteCommonBody(QMModel::JsonWriter& json) const override;
};

} // namespace Shell
