#pragma once
// Every setting of the main window once: the name it goes by, where its value lives, its kind and
// range, the name it is kept under in the settings file and whether `--set` may set it. Start-up
// reads, shutdown writes and the command line sets the settings from this one table.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "form/Form1.h"
#include "ui/SettingsStore.h"

namespace zw {

// Default addresses of the web links; the settings may replace them.
struct LinkAddresses {
    std::string programPage = "https://www.brisko.de/ziehwerk";
    std::string partnerPage = "https://www.brisko.de/partner";
    // The product's web domain in the header of the text sheet; empty means the default.
    std::string webDomain = "www.brisko.de";
};

enum class SettingKind { Bool, Integer, Text, Date };

// Where a setting's value lives: the main window's control of the setting's name (check box,
// up-down, edit field or date picker), or one of the fields below.
enum class SettingHome {
    Control,
    TicketNumber,  // TForm1::LosNr
    HttpTimeout,   // TForm1::HttpTimeout
    Language,      // TForm1::Sprache
    WindowHeight,
    WindowWidth,
    ProgramPage,  // LinkAddresses
    PartnerPage,
    WebDomain,
};

// Start-up reads the settings in these groups, in this order; a value of the wrong kind ends its
// group and the rest of the group keeps its default. Check boxes, window size and the controls
// come before the language is applied, the rest after it.
enum class SettingGroup {
    NotStored,
    WindowState,   // check boxes, height, width
    Controls,      // language number, up-downs, tip fields
    TicketNumber,  // after the language
    Fees,
    Proxy,
    UpdateServer,
    HttpTimeout,
    Links,
    WebDomain,
    WheelSeconds,  // the time budget of the page "Systeme"
    Jackpot,       // the jackpot and the rows sold, as typed in the chosen language
    StartDate,
};

struct Setting {
    std::string name;  // the control's name, or the field's ("LosNr"); `--set` takes this name
    SettingKind kind = SettingKind::Text;
    SettingHome home = SettingHome::Control;
    std::string storedAs;  // the value's name in the settings file; empty: not kept
    SettingGroup group = SettingGroup::NotStored;
    // Integers: the range `--set` accepts (up-downs: their declared range). Dates: the earliest
    // day in min. Check boxes 0..1.
    std::optional<int> min;
    std::optional<int> max;
    bool settable = true;  // by `--set`
};

using SettingValue = std::variant<bool, int, std::string, double>;

// In the order shutdown writes them: ticket number, check boxes, window size, language, up-downs,
// tip fields, fees, internet settings, links, start date; then the settings only `--set` knows.
const std::vector<Setting>& SettingsTable();
// The row `--set` or a test knows by this name, or nullptr.
const Setting* FindSetting(std::string_view name);

// The value as the form holds it now.
SettingValue CurrentValue(const Setting& setting, TForm1& form, const LinkAddresses& links);
// Puts a stored value in place as start-up does: an up-down takes it within its range, a tip
// field through the field change rule, the height through the resize rule; a ranged field
// ignores a value outside its range.
void ApplyStoredValue(const Setting& setting, TForm1& form, LinkAddresses& links,
                      const SettingValue& value);

// The stored value in the setting's kind, or nullopt when absent; a value of another kind
// throws SettingReadFailed.
std::optional<SettingValue> ReadStoredValue(const Setting& setting, const SettingsStore& store);
void WriteStoredValue(const Setting& setting, SettingsStore& store, const SettingValue& value);

}  // namespace zw
