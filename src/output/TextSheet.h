#pragma once
// The text sheet "Tipp.txt": a dated header and one line per filled tip row, written beside the
// program and handed to the desktop's viewer, which can print it.
#include <string>
#include <vector>

#include "draws/TextEncoding.h"
#include "form/Form1.h"

namespace zw {

// The product's web address in the header when the settings name none.
inline constexpr const char* kDefaultWebDomain = "www.brisko.de";

struct TextSheetOptions {
    std::string webDomain = kDefaultWebDomain;
    // The encoding the sheet is written in: that of the language files the window shows.
    FileEncoding encoding;
};

// The draw the sheet is for: the draw in view plus 3 or 4 days when both weekdays are played
// (the next draw), otherwise plus 7.
double SheetDate(TForm1& form);

// The lines of the sheet (UTF-8, without line ends). A listed row with a field that is not a
// whole number throws ConversionError.
std::vector<std::string> TextSheetLines(TForm1& form, const std::string& webDomain);

std::string TextSheetPath(const TForm1& form);  // Home + "Tipp.txt"

// "Tipp": writes the sheet (CR LF after every line) as a complete copy replacing the old file,
// then opens it. When the desktop cannot open it, the second status panel says where it is.
void BitBtn7Click(TForm1& form, const TextSheetOptions& options);

}  // namespace zw
