#pragma once
#include <string>

#include "ui/MainForm.h"

namespace zw::cli {

// Applies one --set NAME=VALUE the way a user would set that control; a name SettingsTable() does
// not let the command line set, or a value of the wrong form, throws UsageError.
void SetControl(MainForm& main, const std::string& assignment);

// How `names` shows a setting's kind: "0/1", "integer", "text" or "date".
const char* KindName(SettingKind kind);

}  // namespace zw::cli
