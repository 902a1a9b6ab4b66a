/*
 * Copies log lines into a list through a sink, with a mutex because lines may be written from
 * several threads. Searches run on a copy of the list, so logging waits only while that copy is
 * made.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace TestSupport {

// m_handle is declared last, so the mutex and the list already exist when the sink can first be
// called.
LogCapture::LogCapture()
    : m_handle(Platform::Log::AddSink([this](Platform::LogLevel, std::string_view line) {
          const std::lock_guard lock(m_mutex);
          // Copied, since the view need not outlast the call.
          m_lines.emplace_back(line);
      }))
{
}

LogCapture::~LogCapture() { Platform::Log::RemoveSink(m_handle); }

std::vector<std::string> LogCapture::Lines() const
{
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

bool LogCapture::Contains(std::string_view text) const
{
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
}

bool LogCapture::ContainsInOrder(const std::vector<std::string>& texts) const
{
    const auto lines = Lines();
    auto it = lines.begin();
    for (const auto& text : texts) {
        it = std::find_if(it, lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
        if (it == lines.end()) {
            return false;
        }
        // Steps past the match, so one line cannot serve two texts: asking for "a" twice needs two
        // lines that hold it.
        ++it;
    }
    return true;
}

} // namespace TestSupport
