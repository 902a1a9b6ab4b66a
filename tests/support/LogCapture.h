#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace TestSupport {

// Records every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    // True when the lines holding each of `texts` appear in this order.
    bool ContainsInOrder(const std::vector<std::string>& texts) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    int m_handle;
};

} // namespace TestSupport
