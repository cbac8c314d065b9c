#pragma once
// A request to the maker's service (the setting "UpdateServer" of "Internet-Optionen"), through
// the proxy the page's fields name at this moment.
#include <optional>
#include <string>

#include "core/Form1.h"

namespace zw {

// nullopt when no service is configured. A proxy port that is not a whole number throws
// ConversionError before anything is sent.
std::optional<HttpRequest> ServiceRequest(TForm1& form, const std::string& pathAndQuery);

// What a failed request is reported as: the client's error, or the status with its text.
std::string RequestFailure(const TForm1& form, const HttpResponse& response);

}  // namespace zw
