#pragma once

#include <stdexcept>
#include <string>

#include "framework/link/LinkSlot.h"
#include "framework/model/JsonWriter.h"

namespace QMModel {

// The game's own part of every request to its services, which the UI shell makes: the application name and the
// members every request body opens with.
class ICommonRequestLink {
public:
    virtual std::string AppName() const = 0;
    virtual void WriteCommonBody(JsonWriter& json) const = 0;

protected:
    ~ICommonRequestLink() = default;
};

class NullCommonRequestLink final : public ICommonRequestLink, NullLink {
public:
    NullCommonRequestLink()
        : NullLink("The UI shell")
    {
    }
    std::string AppName() const override
    {
        Absent();
        return {};
    }
    // Without the common members no request can be built.
    void WriteCommonBody(JsonWriter&) const override
    {
        Absent();
        throw std::logic_error("No common request body");
    }
};

inline LinkSlot<ICommonRequestLink, NullCommonRequestLink> CommonRequestLink{"framework.ICommonRequestLink"};

} // namespace QMModel
