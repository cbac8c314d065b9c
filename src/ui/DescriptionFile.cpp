#include "ui/DescriptionFile.h"

#include "form/ControlTexts.h"

namespace zw {

std::vector<DescriptionRecord> DescriptionRecords(const std::vector<const WindowDecl*>& windows) {
    std::vector<DescriptionRecord> records;
    for (const WindowDecl* window : windows) {
        for (const ControlDecl& control : window->controls) {
            const auto parts = LanguageTextParts(control.kind);
            if (!parts)
                continue;
            DescriptionRecord record{std::string(window->name), std::string(control.name),
                                     parts->caption ? std::string(control.caption) : "",
                                     parts->hint ? std::string(control.hint) : ""};
            if (record.caption.empty() && record.hint.empty())
                continue;
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::vector<std::string> DescriptionLines(const std::vector<DescriptionRecord>& records) {
    std::vector<std::string> lines;
    lines.reserve(records.size() * 5);
    for (const DescriptionRecord& record : records) {
        lines.push_back(record.window);
        lines.push_back(record.control);
        lines.push_back(record.caption);
        lines.push_back(record.hint);
        lines.push_back(std::to_string(kDefaultCharset));
    }
    return lines;
}

std::string LanguageFileBytes(const std::vector<std::string>& lines) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return bytes;
}

}  // namespace zw
