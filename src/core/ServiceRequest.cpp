/*
 * Builds the HTTP request for the update server from the form's fields and turns a failed response
 * into a message text.
 */
#include "core/ServiceRequest.h"

#include "core/IoError.h"
#include "core/StatusTexts.h"
#include "core/TextConvert.h"

namespace zw {

std::optional<HttpRequest> ServiceRequest(TForm1& form, const std::string& pathAndQuery) {
    const std::string& portText = form["ProxyPortEdit"].text;
    const auto port = StrToIntPlain(portText);
    // The port is checked first, so an invalid port throws even when no server is set.
    if (!port)
        throw ConversionError("'" + portText + "' ist kein gültiger Integerwert");
    std::string server(TrimBlanks(form["UpdateServer"].text));
    if (server.empty())
        return std::nullopt;
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    HttpRequest request;
    request.url = server + pathAndQuery;
    request.proxyHost = std::string(TrimBlanks(form["ProxyHostEdit"].text));
    request.proxyPort = *port;
    request.userAgent = "Ziehwerk";
    return request;
}

std::string RequestFailure(const TForm1& form, const HttpResponse& response) {
    // Without a transport result, the response's error text is used, or a fixed message if it is
    // empty; otherwise the status code and its text, such as "404 Not Found".
    if (!response.transportOk)
        return response.error.empty() ? StatusText(form, "Keine Antwort vom Server")
                                      : response.error;
    return std::to_string(response.status) + " " + response.statusText;
}

}  // namespace zw
