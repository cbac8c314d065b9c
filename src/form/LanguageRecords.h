#pragma once
// Captions, hints and character sets of every window's controls from a description file (five
// lines per record) or its translation file (two lines per record).
#include <string>
#include <vector>

#include "form/Controls.h"

namespace zw {

// Visits the windows in creation order and each window's controls in definition order, and finds
// each control's record among the eleven records from the last one found on. With a translation
// the caption and hint come from it and no character set is applied.
void ApplyLanguageRecords(const std::vector<ControlStore*>& windows,
                          const std::vector<std::string>& description,
                          const std::vector<std::string>* translation);

}  // namespace zw
