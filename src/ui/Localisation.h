#pragma once
// The nine languages of the menu "Sprache/Language/Langue".
#include <array>
#include <string_view>

#include "draws/CodePages.h"

namespace zw {

struct Language {
    int number;
    const char* menuItem;
    const char* code;
};

extern const std::array<Language, 9> kLanguages;

// The status texts that hold the day names of a language, Sunday first, separated by blanks.
extern const char* const kShortDayNames;  // "So Mo Di Mi Do Fr Sa"
extern const char* const kLongDayNames;   // "Sonntag Montag ... Samstag"

// The code page a language file without a byte-order mark is read in. Windows keeps such files in
// the code page of the language they are written in, so that is the one taken: Windows-1251 for
// Russian, Windows-1250 for Czech and Polish, Windows-1254 for Turkish and Windows-1252 for the
// Western languages. The description file itself holds the German texts (Windows-1252). An
// unknown code is read as Windows-1252.
CodePage CodePageOfLanguage(std::string_view code);

}  // namespace zw
