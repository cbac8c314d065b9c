// The settings file: any bytes load, every value reads or fails its read, and what a save writes
// reads back to the same text (no value may run into another or get lost).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    zw::SettingsStore store = zw::SettingsStore::FromText(text);
    for (const char* name : {"Losnummer", "UpDown3", "Chekcbox16", "DateTimePicker2", "Note"}) {
        try {
            (void)store.ReadInteger(name);
        } catch (const zw::SettingReadFailed&) {
        }
        try {
            (void)store.ReadString(name);
        } catch (const zw::SettingReadFailed&) {
        }
        try {
            (void)store.ReadDate(name);
        } catch (const zw::SettingReadFailed&) {
        }
    }
    store.WriteString("Losnummer", "4711");
    store.WriteDate("DateTimePicker2", 42434);
    const std::string saved = store.ToText();
    const zw::SettingsStore again = zw::SettingsStore::FromText(saved);
    if (again.ToText() != saved || again.ReadString("Losnummer") != "4711" ||
        again.ReadDate("DateTimePicker2") != 42434)
        std::abort();
    return 0;
}
