#pragma once
#include <string>
#include <vector>

#include "ui/MainForm.h"

namespace zw::cli {

// Applies one --set NAME=VALUE the way a user would set that control; a name the settings do not
// know or a value of the wrong form throws UsageError.
void SetControl(MainForm& main, const std::string& assignment);

// One name --set accepts: its kind ("0/1", "integer", "text", "date") and, where one applies, its
// range (dates as yyyy-mm-dd).
struct SettableName {
    std::string name;
    std::string kind;
    std::string min;
    std::string max;
};

// Every name SetControl accepts, in the order of the window's controls, then the named settings.
std::vector<SettableName> SettableNames(TForm1& form);

}  // namespace zw::cli
