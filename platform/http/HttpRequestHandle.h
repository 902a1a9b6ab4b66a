#pragma once

#include <optional>
#include <string>

namespace Platform {

// One HTTP request in flight, looked at once per frame until it is done.
class HttpRequestHandle {
public:
    virtual ~HttpRequestHandle() = default;

    virtual bool IsDone() const = 0;
    // Why a finished request failed (transport error or HTTP error status); empty while running or on success.
    virtual std::optional<std::string> Error() const = 0;
    // The reply body; throws std::runtime_error when there is none to read.
    virtual std::string Text() const = 0;
};

} // namespace Platform
