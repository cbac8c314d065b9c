/*
 * Keeps the settings as an ordered list of named entries in the text form of a registry export,
 * with an index from name to position. FromText turns each line, or each group of wrapped lines,
 * into an integer, string or byte-list entry. Any line it cannot parse is kept verbatim, so ToText
 * writes it back unchanged. Header and key lines are dropped on reading and written afresh. Typed
 * reads give nullopt for an absent name and throw SettingReadFailed for another kind; writes
 * replace a value in place or append it. Load, Save and Change carry the text between store and
 * file.
 */
#include "ui/SettingsStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "draws/Dates.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "draws/TextFile.h"
#include "draws/TextLines.h"

namespace zw {

namespace {

// Puts a backslash before every backslash and quote, and writes line ends as \n and \r. A value
// thus always stays on one line and inside its quotes: a"b becomes a\"b.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        out += c;
    }
    return out;
}

// Takes a whole quoted token, quotes included, and undoes escape. \n and \r become line ends, and
// any other escaped character stands for itself. An unescaped quote inside, or a backslash just
// before the closing quote, means the token does not end where it should, so the result is
// nullopt.
std::optional<std::string> unescape(const std::string& quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '\\') {
            if (i + 2 >= quoted.size())
                return std::nullopt;
            c = quoted[++i];
            if (c == 'n')
                c = '\n';
            else if (c == 'r')
                c = '\r';
        } else if (c == '"') {
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

// Reads comma-separated pairs of hex digits such as 0a,ff into bytes. Any item that is not exactly
// two hex digits rejects the whole list. An empty text gives an empty list, because getline then
// yields no item.
std::optional<std::vector<std::uint8_t>> parseHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.size() != 2 || !std::isxdigit(static_cast<unsigned char>(item[0])) ||
            !std::isxdigit(static_cast<unsigned char>(item[1])))
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(std::strtoul(item.c_str(), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

// An empty variable counts as unset. Without HOME the base becomes ./.config, relative to the
// working directory.
std::string SettingsStore::DefaultPath() {
    if (const char* explicitPath = std::getenv("ZIEHWERK_SETTINGS"); explicitPath && *explicitPath)
        return explicitPath;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : ".") + "/.config";
    }
    return base + "/ziehwerk/settings.reg";
}

// A named entry goes through the index, so writing a name already present replaces its value and
// keeps its place in the file. An unnamed line is never indexed and is always appended. A name
// that appears twice in a file therefore ends as one entry holding the later value.
void SettingsStore::put(const std::string& name, Value value) {
    if (!name.empty()) {
        const auto [at, added] = m_index.try_emplace(name, m_entries.size());
        if (!added) {
            m_entries[at->second].value = std::move(value);
            return;
        }
    }
    m_entries.push_back({name, std::move(value)});
}

const SettingsStore::Value* SettingsStore::get(const std::string& name) const {
    const auto at = m_index.find(name);
    // The stored positions stay valid because entries are only ever appended, never removed.
    return at == m_index.end() ? nullptr : &m_entries[at->second].value;
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const std::string& name) const {
    const Value* v = get(name);
    if (!v)
        return std::nullopt;
    if (const auto* i = std::get_if<std::int32_t>(v))
        return *i;
    // A named line that was kept unreadable also lands here, because it holds neither kind.
    throw SettingReadFailed{name};
}

std::optional<bool> SettingsStore::ReadBool(const std::string& name) const {
    const auto value = ReadInteger(name);
    if (!value)
        return std::nullopt;
    // Any non-zero integer reads as true, for example dword:00000002.
    return *value != 0;
}

std::optional<std::string> SettingsStore::ReadString(const std::string& name) const {
    const Value* v = get(name);
    if (!v)
        return std::nullopt;
    if (const auto* s = std::get_if<std::string>(v))
        return *s;
    throw SettingReadFailed{name};
}

std::optional<double> SettingsStore::ReadDate(const std::string& name) const {
    const Value* v = get(name);
    if (!v)
        return std::nullopt;
    const auto* b = std::get_if<Binary>(v);
    if (!b || b->size() != 8)
        throw SettingReadFailed{name};
    // The eight bytes are the double's bits, lowest byte first: byte 0 fills bits 0 to 7 and byte
    // 7 fills bits 56 to 63. WriteDate splits them the same way, so a written date reads back bit
    // for bit.
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>((*b)[i]) << (8 * i);
    const double date = std::bit_cast<double>(bits);
    // NaN, an infinity or a day before year 1 or after 9999 is no date: every comparison with it
    // would be false and every statistic empty.
    if (!std::isfinite(date) || date < kFirstRepresentableDate || date > kLastRepresentableDate)
        throw SettingReadFailed{name};
    return date;
}

void SettingsStore::WriteInteger(const std::string& name, std::int32_t value) {
    put(name, value);
}
void SettingsStore::WriteString(const std::string& name, const std::string& value) {
    put(name, value);
}
void SettingsStore::WriteDate(const std::string& name, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Binary bytes(8);
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    put(name, bytes);
}

std::string SettingsStore::ToText() const {
    std::ostringstream out;
    out << "Windows Registry Editor Version 5.00\n\n[" << kKey << "]\n";
    // Every entry ends with its own line end, so no value can run into the next one.
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        const Entry& entry = m_entries[e];
        // A kept line is written exactly as it was read, continuation lines included.
        if (const auto* raw = std::get_if<Unreadable>(&entry.value)) {
            out << raw->line << '\n';
            // A kept line ending in "\" before a kept indented one would read back as one
            // wrapped value: an empty line keeps them apart.
            const Unreadable* next = e + 1 < m_entries.size()
                                         ? std::get_if<Unreadable>(&m_entries[e + 1].value)
                                         : nullptr;
            if (!raw->line.empty() && raw->line.back() == '\\' && next && !next->line.empty() &&
                (next->line.front() == ' ' || next->line.front() == '\t'))
                out << '\n';
            continue;
        }
        // The name is escaped like a string value so that FromText can find its closing quote.
        out << '"' << escape(entry.name) << "\"=";
        if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
            char buffer[16];
            // A negative integer is written as its unsigned bits: -1 gives dword:ffffffff, and
            // parseDword turns that back into -1.
            std::snprintf(buffer, sizeof buffer, "%08x", static_cast<std::uint32_t>(*i));
            out << "dword:" << buffer;
        } else if (const auto* text = std::get_if<std::string>(&entry.value)) {
            out << '"' << escape(*text) << '"';
        } else if (const auto* b = std::get_if<Binary>(&entry.value)) {
            // Bytes are written comma-separated on one line, never wrapped.
            out << "hex:";
            for (std::size_t k = 0; k < b->size(); ++k) {
                char buffer[4];
                std::snprintf(buffer, sizeof buffer, "%02x", (*b)[k]);
                out << (k ? "," : "") << buffer;
            }
        }
        out << '\n';
    }
    return out.str();
}

namespace {

// The lines the program writes itself: they are made afresh at every save.
bool isOwnFrame(std::string_view line) {
    // The key line matches whatever its letter case, so a key written in other letters is dropped
    // and written again as kKey.
    const std::string key = std::string("[") + SettingsStore::kKey + "]";
    const auto sameNoCase = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    // Empty lines are dropped as well; ToText writes whatever blank lines it needs.
    return line.empty() || line == "Windows Registry Editor Version 5.00" || line == "REGEDIT4" ||
           sameNoCase(line, key);
}

std::optional<std::int32_t> parseDword(const std::string& digits) {
    if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return std::nullopt;
    // strtoul gives at least 32 bits. Going through uint32_t keeps the bit pattern when the value
    // becomes signed.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)));
}

}  // namespace

SettingsStore SettingsStore::FromText(const std::string& text) {
    SettingsStore store;
    // The text is decoded first, with Windows-1252 passed as the code page, and then split into
    // lines, so the style of line ends does not matter below.
    const std::vector<std::string> lines = SplitLines(DecodeUtf8Text(text, CodePage::Windows1252));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string raw = lines[i];
        std::string line = lines[i];
        // A long binary value is wrapped: "\" at the end, the rest on indented lines.
        while (!line.empty() && line.back() == '\\' && i + 1 < lines.size() &&
               !lines[i + 1].empty() &&
               (lines[i + 1].front() == ' ' || lines[i + 1].front() == '\t')) {
            ++i;
            raw += '\n' + lines[i];
            line.pop_back();
            line += TrimBlanks(lines[i]);
        }
        // Wrapped lines are never the frame: even when they join to nothing they are kept.
        if (raw == line && isOwnFrame(line))
            continue;
        // Keeps the raw text under the given name. With a name, later reads of it throw and a
        // later write replaces it.
        const auto keep = [&](const std::string& name) { store.put(name, Unreadable{raw}); };
        if (line.empty() || line.front() != '"') {
            // A line that does not start with a quote is a comment, another key or other text, and
            // is kept unnamed.
            keep({});
            continue;
        }
        // The name ends at the first unescaped quote.
        std::size_t end = 1;
        while (end < line.size() && line[end] != '"')
            end += line[end] == '\\' ? 2 : 1;
        // A line with no closing quote, or a name with a bad escape, gives no name.
        const auto name = end < line.size() ? unescape(line.substr(0, end + 1)) : std::nullopt;
        if (!name || name->empty()) {
            // An empty name is kept unnamed, because the empty name marks unnamed entries and is
            // never indexed.
            keep({});
            continue;
        }
        const std::string rest = line.substr(end + 1);
        // With no = after the name the line is still kept under that name, so writing that value
        // later replaces the line.
        if (rest.empty() || rest.front() != '=') {
            keep(*name);
            continue;
        }
        const std::string data = rest.substr(1);
        // Each data form must parse in full, or the line is kept. Anything that is neither dword
        // nor hex must be a quoted string.
        if (data.starts_with("dword:")) {
            if (const auto value = parseDword(data.substr(6)))
                store.put(*name, *value);
            else
                keep(*name);
        } else if (data.starts_with("hex:")) {
            if (auto bytes = parseHex(data.substr(4)))
                store.put(*name, std::move(*bytes));
            else
                keep(*name);
        } else if (auto value = unescape(data)) {
            store.put(*name, std::move(*value));
        } else {
            keep(*name);
        }
    }
    return store;
}

SettingsStore SettingsStore::Load(const std::string& path) {
    struct stat st {};
    // Only a missing file, or a path through something that is not a folder, counts as absent; it
    // gives an empty store that may be saved. Any other stat failure still goes on to the read.
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    try {
        return FromText(ReadWholeFile(path));
    } catch (const IoError& e) {
        SettingsStore unread;
        // The error stays in the store with no entries, so Save refuses to write and the file is
        // not replaced by defaults.
        unread.m_loadError = e.error();
        return unread;
    }
}

std::optional<ErrorValue> SettingsStore::Save(const std::string& path) const {
    if (m_loadError)
        return ErrorValue(ErrorKind::SettingsKeptUnread, {}, {*m_loadError});
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    try {
        WriteFileAtomically(path, ToText());
    } catch (const IoError& e) {
        return e.error();
    }
    return std::nullopt;
}

std::optional<ErrorValue> SettingsStore::Change(const std::string& path,
                                                const std::function<void(SettingsStore&)>& change) {
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    try {
        // The lock is taken before loading and lives until the return, so load, change and save
        // all run under it. Any IoError thrown inside the block becomes the returned error.
        FileLock lock(path);
        // Loading afresh under the lock picks up values another program saved meanwhile. A file
        // that could not be read gives a store whose Save returns that error.
        SettingsStore store = Load(path);
        change(store);
        return store.Save(path);
    } catch (const IoError& e) {
        return e.error();
    }
}

}  // namespace zw
