#include "service/LineLog.h"

#include <ctime>
#include <ostream>

namespace zw::service {

void LineLog::line(const std::string& text) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(m_mutex);
    m_out << stamp << ' ' << text << std::endl;
}

std::string Printable(const std::string& text, std::size_t maxLength) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        if (out.size() >= maxLength) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace zw::service
