// Finding each control's record in a description file and taking its texts: the part of the
// language switch that reads the files' lines, apart from the windows and files it is applied to.
#include "form/LanguageRecords.h"

#include "draws/TextConvert.h"
#include "form/ControlTexts.h"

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

}  // namespace zw
