#include "service/DrawSource.h"

#include <httplib.h>

#include <filesystem>
#include <stdexcept>

#include "draws/DrawCsv.h"
#include "draws/IoError.h"

namespace zw::service {

bool IsWebAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::string DownloadText(const std::string& address) {
    const auto authorityStart = address.find("://") + 3;
    const auto pathStart = address.find('/', authorityStart);
    const std::string origin = address.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : address.substr(pathStart);

    httplib::Client client(origin);
    if (!client.is_valid())
        throw std::runtime_error(address + ": not a usable address");
    client.set_follow_location(true);
    client.set_connection_timeout(30);
    client.set_read_timeout(30);
    std::string body;
    bool tooLarge = false;
    const auto result = client.Get(path, [&](const char* data, std::size_t length) {
        if (body.size() + length > kMaxSourceBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (tooLarge)
        throw std::runtime_error(address + ": larger than " + std::to_string(kMaxSourceBytes) +
                                 " bytes");
    if (!result)
        throw std::runtime_error(address + ": " + httplib::to_string(result.error()));
    if (result->status != 200)
        throw std::runtime_error(address + ": status " + std::to_string(result->status));
    return body;
}

std::vector<TZiehung> ReadDrawSource(const std::string& source) {
    if (!IsWebAddress(source)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(source, ec);
        if (!ec && size > kMaxSourceBytes)
            throw std::runtime_error(source + ": larger than " + std::to_string(kMaxSourceBytes) +
                                     " bytes");
        return ReadDrawCsvFile(source);
    }
    try {
        return ParseDrawCsv(DownloadText(source));
    } catch (const ConversionError& e) {
        throw ConversionError(source + ", " + e.what());
    }
}

}  // namespace zw::service
