#pragma once
// The 8-bit Windows code pages that text files without a byte-order mark are read in.
namespace zw {

enum class CodePage {
    Windows1250,  // Central European: Czech, Polish
    Windows1251,  // Cyrillic: Russian
    Windows1252,  // Western: German, English, French, Spanish, Dutch
    Windows1254,  // Turkish
};

char32_t CodePageToUnicode(CodePage page, unsigned char byte);

}  // namespace zw
