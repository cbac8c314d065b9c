#pragma once
// The service's log: one line per event, with the time in UTC, safe from several threads.
#include <iosfwd>
#include <mutex>
#include <string>

namespace zw::service {

class LineLog {
public:
    explicit LineLog(std::ostream& out) : m_out(out) {}
    void line(const std::string& text);

private:
    std::mutex m_mutex;
    std::ostream& m_out;
};

// Control characters and bytes beyond ASCII as \xNN, cut to maxLength: a request's own text
// must not be able to forge or flood log lines.
std::string Printable(const std::string& text, std::size_t maxLength = 300);

}  // namespace zw::service
