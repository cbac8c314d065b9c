#pragma once
// The nine languages of the menu "Sprache/Language/Langue".
#include <array>
#include <string>

namespace zw {

class MainForm;

struct Language {
    int number;
    const char* menuItem;
    const char* code;
};

extern const std::array<Language, 9> kLanguages;

// The language handler of that number: applies the files of its code, sets Sprache and moves the
// check mark. A number outside 0..8 applies nothing.
void ApplyLanguageNumber(MainForm& main, int number);

}  // namespace zw
