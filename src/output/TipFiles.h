#pragma once
// Tip files ("tkz"): the twelve rows of the tip sheet, one line each with the six field texts
// joined by ",", then the ticket number; 8-bit code page, CR LF.
#include <array>
#include <string>
#include <vector>

#include "draws/CodePages.h"
#include "form/Form1.h"

namespace zw {

// The proposed file name: the date of the next draw after the end date (Sunday and Wednesday
// plus 3 days, Saturday plus 4), or today for any other weekday; "yyyymmdd.tkz".
std::string ProposedTipFileName(TForm1& form);

// The thirteen lines of the sheet as UTF-8 text, each ended by CR LF.
std::string TipFileText(TForm1& form);
// The same lines for any rows (at most twelve; missing rows are written empty) and ticket number.
std::string TipFileText(const std::vector<std::array<std::string, 6>>& rows,
                        const std::string& ticketNumber);

// "Speichern des Tipps": asks for the file and writes it as a complete copy that replaces the old
// file in one step, so a failed save leaves the old file as it was (IoError says why).
void SpeedButton15Click(TForm1& form, CodePage codePage);

// "Tipp laden aus Datei": asks for the file, loads it, then checks the rows against the draw in
// view whether or not a file was chosen.
void SpeedButton16Click(TForm1& form, CodePage codePage);

// Loads a tip file into the tip sheet: clears the unlocked rows, then fills as many rows as the
// file has lines (locked rows included) and takes a thirteenth line as the ticket number. The
// file is read before anything changes, so a file that cannot be read leaves the sheet as it was.
void Textladen(TForm1& form, const std::string& path, CodePage codePage = CodePage::Windows1252);

}  // namespace zw
