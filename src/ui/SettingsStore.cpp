#include "ui/SettingsStore.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/FileChecks.h"
#include "core/FileLock.h"
#include "core/IoError.h"
#include "core/TextFile.h"

namespace zw {

namespace {

// A settings file is a few kilobytes.
constexpr std::size_t kMaxFileBytes = 4u << 20;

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

std::optional<std::vector<std::uint8_t>> parseHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.size() != 2)
            return std::nullopt;
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 16);
        if (*end != '\0')
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

}  // namespace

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

void SettingsStore::put(const std::string& name, Value value) {
    if (!m_values.count(name))
        m_order.push_back(name);
    m_values[name] = std::move(value);
}

const SettingsStore::Value* SettingsStore::get(const std::string& name) const {
    const auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const std::string& name) const {
    const Value* v = get(name);
    if (!v)
        return std::nullopt;
    if (const auto* i = std::get_if<std::int32_t>(v))
        return *i;
    throw SettingReadFailed{name};
}

std::optional<bool> SettingsStore::ReadBool(const std::string& name) const {
    const auto value = ReadInteger(name);
    if (!value)
        return std::nullopt;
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
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>((*b)[i]) << (8 * i);
    return std::bit_cast<double>(bits);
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
    for (const std::string& name : m_order) {
        const Value& v = m_values.at(name);
        out << '"' << escape(name) << "\"=";
        if (const auto* i = std::get_if<std::int32_t>(&v)) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%08x", static_cast<std::uint32_t>(*i));
            out << "dword:" << buffer;
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            out << '"' << escape(*s) << '"';
        } else if (const auto* b = std::get_if<Binary>(&v)) {
            out << "hex:";
            for (std::size_t k = 0; k < b->size(); ++k) {
                char buffer[4];
                std::snprintf(buffer, sizeof buffer, "%02x", (*b)[k]);
                out << (k ? "," : "") << buffer;
            }
        } else {
            continue;
        }
        out << '\n';
    }
    return out.str();
}

SettingsStore SettingsStore::FromText(const std::string& text) {
    SettingsStore store;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() != '"')
            continue;  // header, key line, blank
        // The name ends at the first unescaped quote.
        std::size_t end = 1;
        while (end < line.size() && line[end] != '"')
            end += line[end] == '\\' ? 2 : 1;
        if (end >= line.size())
            continue;
        const auto name = unescape(line.substr(0, end + 1));
        if (!name)
            continue;
        const std::string rest = line.substr(end + 1);
        if (rest.empty() || rest.front() != '=') {
            store.put(*name, Unreadable{});
            continue;
        }
        const std::string data = rest.substr(1);
        if (data.starts_with("dword:")) {
            const std::string digits = data.substr(6);
            char* stop = nullptr;
            const unsigned long value = std::strtoul(digits.c_str(), &stop, 16);
            if (digits.size() == 8 && *stop == '\0')
                store.put(*name, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
            else
                store.put(*name, Unreadable{});
        } else if (data.starts_with("hex:")) {
            auto bytes = parseHex(data.substr(4));
            store.put(*name, bytes ? Value(*bytes) : Value(Unreadable{}));
        } else if (auto s = unescape(data)) {
            store.put(*name, *s);
        } else {
            store.put(*name, Unreadable{});
        }
    }
    return store;
}

SettingsStore SettingsStore::Load(const std::string& path) {
    // A device or FIFO named as the settings file is refused without reading (or waiting on) it.
    try {
        return FromText(ReadWholeFile(path, kMaxFileBytes));
    } catch (const IoError&) {
        return {};
    }
}

std::optional<std::string> SettingsStore::Save(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    try {
        WriteFileAtomically(path, ToText());
    } catch (const IoError& e) {
        return e.what();
    }
    return std::nullopt;
}

std::optional<std::string> SettingsStore::Change(
    const std::string& path, const std::function<void(SettingsStore&)>& change) {
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    try {
        FileLock lock(path);
        SettingsStore store = Load(path);
        change(store);
        return store.Save(path);
    } catch (const IoError& e) {
        return e.what();
    }
}

}  // namespace zw
