#include "form/ServiceRequest.h"

#include <algorithm>

#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"

namespace zw {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool plainAddressCharacter(unsigned char c) {
    // Blanks, control characters, queries and fragments have no place in a service address.
    return c > ' ' && c != 0x7F && c != '?' && c != '#' && c != '\\';
}

bool validAuthority(std::string_view authority) {
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return false;
    const auto colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos)
        return true;
    if (colon == 0)
        return false;
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int number = std::stoi(std::string(port));
    return number >= 1 && number <= 65535;
}

}  // namespace

std::string ServiceAddress(TForm1& form) {
    std::string address(TrimBlanks(form["UpdateServer"].text));
    if (address.empty())
        return address;
    const bool schemeOk = startsWith(address, "http://") || startsWith(address, "https://");
    const std::size_t hostStart = schemeOk ? address.find("://") + 3 : 0;
    const std::size_t hostEnd = std::min(address.find('/', hostStart), address.size());
    const bool ok =
        schemeOk &&
        std::all_of(address.begin(), address.end(),
                    [](char c) { return plainAddressCharacter(static_cast<unsigned char>(c)); }) &&
        validAuthority(std::string_view(address).substr(hostStart, hostEnd - hostStart));
    if (!ok)
        throw ConversionError(ErrorValue(ErrorKind::BadUpdateServer, {address}));
    while (address.back() == '/')
        address.pop_back();
    return address;
}

std::optional<HttpRequest> ServiceRequest(TForm1& form, const std::string& pathAndQuery) {
    const std::string& portText = form["ProxyPortEdit"].text;
    const auto port = StrToIntPlain(portText);
    if (!port)
        throw ConversionError(ErrorValue(ErrorKind::NotAnInteger, {portText}));
    const std::string address = ServiceAddress(form);
    if (address.empty())
        return std::nullopt;
    HttpRequest request;
    request.url = address + pathAndQuery;
    request.proxyHost = std::string(TrimBlanks(form["ProxyHostEdit"].text));
    if (!request.proxyHost.empty() && (*port < 1 || *port > 65535))
        throw ConversionError(ErrorValue(ErrorKind::BadProxyPort, {portText}));
    request.proxyPort = *port;
    request.userAgent = kServiceUserAgent;
    request.accept = kServiceAcceptedTypes;
    request.timeoutMs = std::clamp(form.HttpTimeout, 1, kMaxHttpTimeoutSeconds) * 1000;
    request.maxBodyBytes = kServiceMaxReplyBytes;
    return request;
}

std::string RequestFailure(const TForm1& form, const HttpResponse& response) {
    if (!response.transportOk) {
        const std::string why = ErrorText(form, response.error);
        return why.empty() ? StatusText(form, "Keine Antwort vom Server") : why;
    }
    return std::to_string(response.status) + " " + response.statusText;
}

}  // namespace zw
