#pragma once
#include <string>

#include "ui/MainForm.h"

namespace zw::cli {

// Applies one --set NAME=VALUE the way a user would set that control; a name the settings do not
// know or a value of the wrong form throws UsageError.
void SetControl(MainForm& main, const std::string& assignment);

}  // namespace zw::cli
