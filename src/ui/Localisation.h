#pragma once
// The nine languages of the menu "Sprache/Language/Langue".
#include <array>
#include <string_view>
#include <vector>

#include "draws/CodePages.h"

namespace zw {

struct Language {
    int number;  // Sprache, as the settings keep it
    const char* menuItem;
    const char* code;
    const char* ownName;  // the language's name in itself: "Français"
};

// By Sprache number.
extern const std::array<Language, 9> kLanguages;

// The languages in the order of the menu's items, which the command line numbers them by.
std::vector<const Language*> LanguagesInMenuOrder();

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
