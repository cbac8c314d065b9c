#pragma once
// Applying a language: captions, hints and character sets of every window's controls from the
// description file (five lines per record) or its translation file (two lines per record), then
// the message lines from the message file.
#include <string>
#include <vector>

#include "core/Controls.h"

namespace zw {

class MainForm;

// Visits the windows in creation order and each window's controls in definition order, and finds
// each control's record among the eleven records from the last one found on. With a translation
// the caption and hint come from it and no character set is applied.
void ApplyLanguageRecords(const std::vector<ControlStore*>& windows,
                          const std::vector<std::string>& description,
                          const std::vector<std::string>* translation);

// Applies the language with code Sprache ("en") from the description file Dateiname, its
// translation file Dateiname + "." + Sprache and DataHome + "land/meldungen.txt." + Sprache. A
// missing description file changes nothing; a file that exists but cannot be read throws IoError,
// and what was applied before stays.
void DateiLaden1Click(MainForm& main, const std::string& Dateiname, const std::string& Sprache);

}  // namespace zw
