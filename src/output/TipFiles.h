#pragma once
#include <string>

#include "core/Form1.h"

namespace zw {

// Loads a tip text file into the tip sheet.
void Textladen(TForm1& form, const std::string& path);

}  // namespace zw
