#include "service/DrawSource.h"

#include <filesystem>
#include <stdexcept>

#include "draws/DrawCsv.h"
#include "draws/IoError.h"
#include "platform/CurlHttpClient.h"

namespace zw::service {

bool IsWebAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::string DownloadText(const std::string& address, const Cancelled& cancelled,
                         std::chrono::milliseconds deadline) {
    HttpRequest request;
    request.url = address;
    request.userAgent = "ziehwerk-service";
    request.accept = "text/csv, text/plain, */*";
    request.timeoutMs = static_cast<int>(deadline.count());
    request.maxBodyBytes = kMaxSourceBytes;
    request.cancelled = cancelled;
    CurlHttpClient client;
    HttpResponse response = client.get(request);
    if (!response.transportOk)
        throw IoError(response.error);
    if (response.status != 200)
        throw std::runtime_error(address + ": status " + std::to_string(response.status));
    return std::move(response.body);
}

std::vector<CsvDraw> ReadDrawSource(const std::string& source, const Cancelled& cancelled,
                                    std::chrono::milliseconds deadline) {
    if (!IsWebAddress(source)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(source, ec);
        if (!ec && size > kMaxSourceBytes)
            throw std::runtime_error(source + ": larger than " + std::to_string(kMaxSourceBytes) +
                                     " bytes");
        return ReadDrawCsvRows(source);
    }
    try {
        return ParseDrawCsvRows(DownloadText(source, cancelled, deadline));
    } catch (const ConversionError& e) {
        throw ConversionError(ErrorValue(ErrorKind::InFile, {source}, {e.error()}));
    }
}

}  // namespace zw::service
