#include "ui/LanguageSwitch.h"

#include <filesystem>
#include <fstream>

#include "core/TextEncoding.h"
#include "core/TextLines.h"
#include "ui/Localisation.h"
#include "ui/MainForm.h"

namespace zw {

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

void DateiLaden1Click(MainForm& main, const std::string& Dateiname, const std::string& Sprache) {
    if (!exists(Dateiname))
        return;
    const std::vector<std::string> description = ReadTextLines(Dateiname, CodePageOfLanguage("de"));
    // The files written for the user's viewer follow the encoding of this file.
    std::string mark(3, '\0');
    std::ifstream head(Dateiname, std::ios::binary);
    head.read(mark.data(), 3);
    mark.resize(static_cast<std::size_t>(head.gcount()));
    // Without a mark the file is read as the code page of the chosen language, as the desktop of
    // its users would read it; the reports and the text sheet are written the same way.
    main.form.DescriptionEncoding = EncodingOfBytes(mark, CodePageOfLanguage(Sprache));
    const std::string translationPath = Dateiname + "." + Sprache;
    std::optional<std::vector<std::string>> translation;
    if (exists(translationPath))
        translation = ReadTextLines(translationPath, CodePageOfLanguage(Sprache));
    ApplyLanguageRecords(main.windows(), description, translation ? &*translation : nullptr);

    const std::string messagePath = main.form.DataHome + "land/meldungen.txt." + Sprache;
    if (exists(messagePath))
        main.form.Memo2.replaceAll(ReadTextLines(messagePath, CodePageOfLanguage(Sprache)));
}

}  // namespace zw
