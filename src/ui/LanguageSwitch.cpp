#include "ui/LanguageSwitch.h"

#include <filesystem>

#include "core/TextConvert.h"
#include "core/TextLines.h"
#include "ui/ControlTexts.h"
#include "ui/Localisation.h"
#include "ui/MainForm.h"

namespace zw {

namespace {

constexpr std::size_t kDescriptionLines = 5;
constexpr std::size_t kTranslationLines = 2;
constexpr std::size_t kSearchWindow = 11;

// A line beyond the end of a file counts as empty.
const std::string& lineAt(const std::vector<std::string>& lines, std::size_t n) {
    static const std::string empty;
    return n < lines.size() ? lines[n] : empty;
}

// A font character set is one byte; anything else leaves the control's set as it is.
std::optional<int> charsetOf(const std::string& text) {
    const auto value = StrToIntPlain(text);
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return *value;
}

class RecordSearch {
public:
    explicit RecordSearch(const std::vector<std::string>& description)
        : m_description(description) {}

    std::optional<std::size_t> find(std::string_view window, std::string_view control) {
        for (std::size_t r = m_start; r < m_start + kSearchWindow; ++r) {
            if (TrimControl(lineAt(m_description, kDescriptionLines * r)) == window &&
                TrimControl(lineAt(m_description, kDescriptionLines * r + 1)) == control) {
                m_start = r;
                return r;
            }
        }
        return std::nullopt;
    }

private:
    const std::vector<std::string>& m_description;
    std::size_t m_start = 0;
};

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

void ApplyLanguageRecords(const std::vector<ControlStore*>& windows,
                          const std::vector<std::string>& description,
                          const std::vector<std::string>* translation) {
    RecordSearch search(description);
    for (ControlStore* window : windows) {
        for (Control& control : window->all()) {
            const auto parts = LanguageTextParts(control.kind());
            if (!parts)
                continue;
            const auto record = search.find(window->windowName(), control.name());
            if (!record)
                continue;
            const std::size_t r = *record;
            const std::string& caption = translation
                                             ? lineAt(*translation, kTranslationLines * r)
                                             : lineAt(description, kDescriptionLines * r + 2);
            const std::string& hint = translation ? lineAt(*translation, kTranslationLines * r + 1)
                                                  : lineAt(description, kDescriptionLines * r + 3);
            if (parts->caption)
                control.caption = caption;
            if (parts->hint)
                control.hint = hint;
            if (parts->charset && !translation)
                if (const auto charset = charsetOf(lineAt(description, kDescriptionLines * r + 4)))
                    control.charset = *charset;
        }
    }
}

void DateiLaden1Click(MainForm& main, const std::string& Dateiname, const std::string& Sprache) {
    if (!exists(Dateiname))
        return;
    TextEncoding encoding;
    const std::vector<std::string> description =
        ReadTextLines(Dateiname, CodePageOfLanguage("de"), &encoding);
    main.descriptionEncoding = encoding;
    const std::string translationPath = Dateiname + "." + Sprache;
    std::optional<std::vector<std::string>> translation;
    if (exists(translationPath))
        translation = ReadTextLines(translationPath, CodePageOfLanguage(Sprache));
    ApplyLanguageRecords(main.windows(), description, translation ? &*translation : nullptr);

    const std::string messagePath = main.form.Home + "land/meldungen.txt." + Sprache;
    if (exists(messagePath))
        main.form.Memo2.replaceAll(ReadTextLines(messagePath, CodePageOfLanguage(Sprache)));
}

}  // namespace zw
