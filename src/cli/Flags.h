#pragma once
// Options without a value.
#include <string>

#include "cli/Commands.h"

namespace zw::cli {

// Whether the flag was given; it is taken from the arguments.
bool TakeFlag(Context& context, const std::string& flag);

}  // namespace zw::cli
