#pragma once
// Requests to the program's service, the address set as "UpdateServer" on the page
// "Internet-Optionen": its address, and the settings every request to it shares (the proxy of
// that page read anew for each request, user agent, accepted types, time-out, cap on the body).
// The update and the cart both ask through here.
#include <cstddef>
#include <optional>
#include <string>

#include "form/Form1.h"

namespace zw {

inline constexpr const char* kServiceUserAgent = "Ziehwerk";
inline constexpr const char* kServiceAcceptedTypes = "text/html, */*";
inline constexpr std::size_t kServiceMaxReplyBytes = 1024 * 1024;
inline constexpr int kMaxHttpTimeoutSeconds = 3600;  // "HttpTimeout" is kept within 1..3600

// The service's address from "UpdateServer" without blanks around it and without a trailing
// "/"; empty when none is set. Anything but "http://" or "https://" with a host (an optional
// port, an optional path) throws ConversionError with a text for the user.
std::string ServiceAddress(TForm1& form);

// A GET of pathAndQuery on the service, through the proxy that ProxyHostEdit and ProxyPortEdit
// hold now (an empty host: a direct connection); nullopt when no service is set. A proxy port
// that is not a whole number throws ConversionError before anything else is looked at, as do a
// port outside 1..65535 with a proxy host and a malformed service address.
std::optional<HttpRequest> ServiceRequest(TForm1& form, const std::string& pathAndQuery);

// What a failed request is reported as: the client's error, or the status with its text.
std::string RequestFailure(const TForm1& form, const HttpResponse& response);

}  // namespace zw
