#pragma once
// Applying a language to the running program: the control texts from the language files (see
// LanguageRecords.h), then the message lines from the message file.
#include <string>
#include <vector>

namespace zw {

class ControlStore;
class TForm1;

// Applies the language with code Sprache ("en") from the description file Dateiname, its
// translation file Dateiname + "." + Sprache and DataHome + "land/meldungen.txt." + Sprache. A
// missing description file changes nothing; a file that exists but cannot be read throws IoError,
// and what was applied before stays.
void DateiLaden1Click(TForm1& form, const std::vector<ControlStore*>& windows,
                      const std::string& Dateiname, const std::string& Sprache);

// The language handler of that number (Deutsch1Click ... Polnisch1Click): applies the files of its
// code to the form and its windows, then sets Sprache and puts the check mark on its own item
// only. A number outside 0..8 applies nothing. When a file cannot be read the IoError leaves
// Sprache and the marks alone.
void ApplyLanguageNumber(TForm1& form, const std::vector<ControlStore*>& windows, int number);

}  // namespace zw
