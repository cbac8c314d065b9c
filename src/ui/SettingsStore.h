#pragma once
// The program's registry key "HKEY_CURRENT_USER\SOFTWARE\Brisko\Kugelfix" as a small typed store,
// kept in a text file of the registry-export form:
//   [HKEY_CURRENT_USER\SOFTWARE\Brisko\Kugelfix]
//   "UpDown3"=dword:00000002
//   "Losnummer"="1234"
//   "DateTimePicker2"=hex:00,00,00,00,00,ed,e0,40
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zw {

// A stored value of another kind than the one read, or a line that could not be parsed.
struct SettingReadFailed {
    std::string name;
};

class SettingsStore {
public:
    static constexpr const char* kKey = "HKEY_CURRENT_USER\\SOFTWARE\\Brisko\\Kugelfix";

    // The settings file path: $ZIEHWERK_SETTINGS, else $XDG_CONFIG_HOME/ziehwerk/settings.reg
    // (~/.config when unset).
    static std::string DefaultPath();

    // Loads the file; a missing file gives an empty store. Lines that cannot be parsed keep their
    // name as an unreadable value, so reading them fails like a value of the wrong kind.
    static SettingsStore Load(const std::string& path);
    // Writes atomically (temporary file, flush, rename). Returns the error text on failure.
    std::optional<std::string> Save(const std::string& path) const;
    // Under the settings file's lock: loads the file afresh, lets change set values and saves, so
    // that two programs closing at once never interleave. Returns the error text on failure
    // (also when another program keeps the file locked).
    static std::optional<std::string> Change(const std::string& path,
                                             const std::function<void(SettingsStore&)>& change);

    bool Has(const std::string& name) const { return m_values.count(name) != 0; }

    // Absent: nullopt. Present with another kind: throws SettingReadFailed.
    std::optional<std::int32_t> ReadInteger(const std::string& name) const;
    std::optional<bool> ReadBool(const std::string& name) const;
    std::optional<std::string> ReadString(const std::string& name) const;
    std::optional<double> ReadDate(const std::string& name) const;

    void WriteInteger(const std::string& name, std::int32_t value);
    void WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }
    void WriteString(const std::string& name, const std::string& value);
    void WriteDate(const std::string& name, double value);

    std::string ToText() const;
    static SettingsStore FromText(const std::string& text);

private:
    struct Unreadable {};
    using Binary = std::vector<std::uint8_t>;
    using Value = std::variant<std::int32_t, std::string, Binary, Unreadable>;
    std::map<std::string, Value> m_values;
    std::vector<std::string> m_order;  // first-written order, kept in the file
    void put(const std::string& name, Value value);
    const Value* get(const std::string& name) const;
};

}  // namespace zw
