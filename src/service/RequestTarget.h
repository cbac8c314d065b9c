#pragma once
// A request target ("/path?a=1&b=x%20y") split into its decoded path and parameters.
#include <string>
#include <string_view>

#include "service/Replies.h"

namespace zw::service {

// "%41" and "+" decoded; a "%" not followed by two hex digits is kept as it stands.
std::string DecodeUrlText(std::string_view text, bool plusIsSpace);

// The path and the query parameters of a target; the host field stays empty.
Request ParseRequestTarget(std::string_view target);

}  // namespace zw::service
