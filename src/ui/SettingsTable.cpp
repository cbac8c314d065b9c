/*
 * Builds the table of settings once, from the main window's declared controls plus fixed rows, and
 * moves single values between the settings store, the window and the link addresses. At start-up
 * ReadStoredValue reads a row's stored name in its kind, and ApplyStoredValue puts the result
 * where the row's home says. CurrentValue and WriteStoredValue take the reverse path at shutdown.
 * ReadStoredValue and CurrentValue produce the variant alternative that follows the row's kind,
 * and ApplyStoredValue and WriteStoredValue take it with std::get, so a value must come from a row
 * of the same kind.
 */
#include "ui/SettingsTable.h"

#include <algorithm>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "form/Form1Declaration.h"
#include "form/ServiceRequest.h"
#include "ui/WindowSize.h"

namespace zw {

namespace {

// The number of a control name such as "CheckBox12" after its prefix, or nullopt.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
    // At least one character must follow the prefix, and only digits. CheckBox12 gives 12, while
    // CheckBox and CheckBox1a give nullopt. Checking against 100000 before each new digit keeps
    // the number from overflowing int.
    if (name.size() <= prefix.size() || !name.starts_with(prefix))
        return std::nullopt;
    int number = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9' || number > 100000)
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Kind and home decide how the value is read and where it goes. The range starts unset and
// settable starts true, for ranged and notSettable to change.
Setting row(std::string name, SettingKind kind, SettingHome home, std::string storedAs,
            SettingGroup group) {
    Setting s;
    s.name = std::move(name);
    s.kind = kind;
    s.home = home;
    s.storedAs = std::move(storedAs);
    s.group = group;
    return s;
}

Setting ranged(Setting s, std::optional<int> min, std::optional<int> max) {
    s.min = min;
    s.max = max;
    return s;
}

// An up-down's setting takes the range its control declares.
Setting withDeclaredRange(Setting s) {
    // A name missing from the declaration leaves the row without a range.
    for (const ControlDecl& decl : Form1Declaration().controls)
        if (decl.name == s.name)
            return ranged(std::move(s), decl.min, decl.max);
    return s;
}

Setting notSettable(Setting s) {
    s.settable = false;
    return s;
}

using Numbered = std::vector<std::pair<int, const ControlDecl*>>;

Numbered numberedControls(ControlKind kind, std::string_view prefix) {
    Numbered found;
    for (const ControlDecl& decl : Form1Declaration().controls)
        if (decl.kind == kind)
            if (const auto n = numberAfter(decl.name, prefix))
                found.push_back({*n, &decl});
    // Sorted by number rather than by name, so CheckBox2 comes before CheckBox10 and the rows
    // follow the control numbers.
    std::ranges::sort(found, {}, &Numbered::value_type::first);
    return found;
}

std::vector<Setting> buildTable() {
    using enum SettingKind;
    using G = SettingGroup;
    using H = SettingHome;
    // The earliest picker date truncated to a whole day number, because a Setting's min holds an
    // int.
    const int earliestDay = static_cast<int>(kEarliestPickerDate);
    std::vector<Setting> t;

    // The push order is the order in which shutdown writes; start-up reads by group instead.
    t.push_back(row("LosNr", Text, H::TicketNumber, "Losnummer", G::TicketNumber));
    // Every check box and up-down of the window is kept, under its number; the stored name of the
    // check boxes keeps its historic spelling.
    for (const auto& [n, decl] : numberedControls(ControlKind::CheckBox, "CheckBox"))
        t.push_back(ranged(row(std::string(decl->name), Bool, H::Control,
                               "Chekcbox" + std::to_string(n), G::WindowState),
                           0, 1));
    // Window size and language are stored, but --set may not change them.
    t.push_back(notSettable(row("height", Integer, H::WindowHeight, "height", G::WindowState)));
    t.push_back(notSettable(row("width", Integer, H::WindowWidth, "width", G::WindowState)));
    t.push_back(notSettable(row("Sprache", Integer, H::Language, "Sprache", G::Controls)));
    for (const auto& [n, decl] : numberedControls(ControlKind::UpDown, "UpDown"))
        t.push_back(withDeclaredRange(row(std::string(decl->name), Integer, H::Control,
                                          std::string(decl->name), G::Controls)));
    // One row per tip field, named and stored by FieldName of its number, in the order of the tip
    // sheet's rows.
    for (const TippRow& tipRow : kTippSchein)
        for (int field : tipRow.fields)
            t.push_back(row(FieldName(field), Text, H::Control, FieldName(field), G::Controls));
    t.push_back(row("Edit81", Text, H::Control, "ZWEIPREIS", G::Fees));
    t.push_back(row("Edit82", Text, H::Control, "EINPREIS", G::Fees));
    t.push_back(row("ProxyHostEdit", Text, H::Control, "ProxyHostEdit", G::Proxy));
    t.push_back(row("ProxyPortEdit", Text, H::Control, "ProxyPortEdit", G::Proxy));
    t.push_back(row("UpdateServer", Text, H::Control, "UpdateServer", G::UpdateServer));
    // The timeout is kept within 1 to kMaxHttpTimeoutSeconds, and ApplyStoredValue checks this
    // range again on a stored value.
    t.push_back(ranged(row("HttpTimeout", Integer, H::HttpTimeout, "HttpTimeout", G::HttpTimeout),
                       1, kMaxHttpTimeoutSeconds));
    t.push_back(notSettable(row("ProgramPage", Text, H::ProgramPage, "ProgramPage", G::Links)));
    t.push_back(notSettable(row("PartnerPage", Text, H::PartnerPage, "PartnerPage", G::Links)));
    t.push_back(notSettable(row("WebDomain", Text, H::WebDomain, "WebDomain", G::WebDomain)));
    t.push_back(withDeclaredRange(
        row("WheelSecondsUpDown", Integer, H::Control, "WheelSeconds", G::WheelSeconds)));
    t.push_back(row("JackpotEdit", Text, H::Control, "Jackpot", G::Jackpot));
    t.push_back(row("SoldRowsEdit", Text, H::Control, "SoldRows", G::Jackpot));
    t.push_back(ranged(row("DateTimePicker2", Date, H::Control, "DateTimePicker2", G::StartDate),
                       earliestDay, std::nullopt));

    // Only the command line sets these: the end date, and the spin fields' edit fields (their
    // up-downs are kept).
    t.push_back(ranged(row("DateTimePicker1", Date, H::Control, "", G::NotStored), earliestDay,
                       std::nullopt));
    // Numbered edit fields that are neither tip fields nor the two fee fields get rows with no
    // stored name. --set can reach them, but ReadStoredValue finds nothing for them.
    for (const ControlDecl& decl : Form1Declaration().controls)
        if (decl.kind == ControlKind::Edit && numberAfter(decl.name, "Edit") &&
            !IsTipField(decl.name) && decl.name != "Edit81" && decl.name != "Edit82")
            t.push_back(row(std::string(decl.name), Text, H::Control, "", G::NotStored));
    return t;
}

// Turns an optional read into the variant alternative of its type, keeping absence as nullopt.
template <typename T>
std::optional<SettingValue> widened(const std::optional<T>& value) {
    if (!value)
        return std::nullopt;
    return SettingValue(*value);
}

bool inRange(const Setting& setting, int value) {
    // A missing bound leaves that side open. With min 1 and max 10, the values 0 and 11 fail and 5
    // passes.
    return (!setting.min || value >= *setting.min) && (!setting.max || value <= *setting.max);
}

void applyToControl(const Setting& setting, TForm1& form, const SettingValue& value) {
    // Each case takes the value with std::get, so the alternative must match the row's kind;
    // otherwise std::bad_variant_access is thrown.
    Control& control = form[setting.name];
    switch (setting.kind) {
        case SettingKind::Bool:
            control.checked = std::get<bool>(value);
            break;
        case SettingKind::Integer:
            form.SetPosition(control, std::get<int>(value));
            break;
        case SettingKind::Text:
            // A tip field is set through SetTipField, by the field number found from its row and
            // position on the tip sheet. Every other edit field takes the text directly.
            if (const auto position = TipFieldPosition(setting.name)) {
                const TippRow& tipRow = kTippSchein[static_cast<std::size_t>(position->first)];
                form.SetTipField(tipRow.fields[static_cast<std::size_t>(position->second)],
                                 std::get<std::string>(value));
            } else {
                control.text = std::get<std::string>(value);
            }
            break;
        case SettingKind::Date:
            control.date = std::get<double>(value);
            break;
    }
}

}  // namespace

const std::vector<Setting>& SettingsTable() {
    // Built on the first call and shared afterwards. C++ makes that first initialisation run once
    // even when threads call at the same time.
    static const std::vector<Setting> table = buildTable();
    return table;
}

const Setting* FindSetting(std::string_view name) {
    // A linear scan, so the first row with a given name wins.
    for (const Setting& setting : SettingsTable())
        if (setting.name == name)
            return &setting;
    return nullptr;
}

SettingValue CurrentValue(const Setting& setting, TForm1& form, const LinkAddresses& links) {
    switch (setting.home) {
        case SettingHome::Control: {
            // A control's value is taken according to the row's kind: checked state, position,
            // text or date.
            const Control& control = form[setting.name];
            switch (setting.kind) {
                case SettingKind::Bool:
                    return control.checked;
                case SettingKind::Integer:
                    return control.position;
                case SettingKind::Text:
                    return control.text;
                case SettingKind::Date:
                    return control.date;
            }
            break;
        }
        case SettingHome::TicketNumber:
            return form.LosNr;
        case SettingHome::HttpTimeout:
            return form.HttpTimeout;
        case SettingHome::Language:
            return form.Sprache;
        case SettingHome::WindowHeight:
            return form.height;
        case SettingHome::WindowWidth:
            return form.width;
        case SettingHome::ProgramPage:
            return links.programPage;
        case SettingHome::PartnerPage:
            return links.partnerPage;
        case SettingHome::WebDomain:
            return links.webDomain;
    }
    // Reached only if home holds a value outside the enum; the result is then a default variant
    // holding false.
    return {};
}

void ApplyStoredValue(const Setting& setting, TForm1& form, LinkAddresses& links,
                      const SettingValue& value) {
    switch (setting.home) {
        case SettingHome::Control:
            applyToControl(setting, form, value);
            break;
        case SettingHome::TicketNumber:
            // Ticket number, language, width and links are taken as read, with no range check.
            form.LosNr = std::get<std::string>(value);
            break;
        case SettingHome::HttpTimeout:
            // A value no one could mean (none, or over an hour) keeps the default.
            if (inRange(setting, std::get<int>(value)))
                form.HttpTimeout = std::get<int>(value);
            break;
        case SettingHome::Language:
            form.Sprache = std::get<int>(value);
            break;
        case SettingHome::WindowHeight:
            // The height goes through FormResize rather than straight into the field.
            FormResize(form, std::get<int>(value));
            break;
        case SettingHome::WindowWidth:
            form.width = std::get<int>(value);
            break;
        case SettingHome::ProgramPage:
            links.programPage = std::get<std::string>(value);
            break;
        case SettingHome::PartnerPage:
            links.partnerPage = std::get<std::string>(value);
            break;
        case SettingHome::WebDomain:
            links.webDomain = std::get<std::string>(value);
            break;
    }
}

// A row with an empty stored name reads as absent, because the store never indexes empty names. A
// SettingReadFailed from the store passes through to the caller.
std::optional<SettingValue> ReadStoredValue(const Setting& setting, const SettingsStore& store) {
    switch (setting.kind) {
        case SettingKind::Bool:
            return widened(store.ReadBool(setting.storedAs));
        case SettingKind::Integer:
            return widened(store.ReadInteger(setting.storedAs));
        case SettingKind::Text:
            return widened(store.ReadString(setting.storedAs));
        case SettingKind::Date:
            return widened(store.ReadDate(setting.storedAs));
    }
    return std::nullopt;
}

// Writes under the row's stored name, replacing an existing value in place or appending a new one
// at the end.
void WriteStoredValue(const Setting& setting, SettingsStore& store, const SettingValue& value) {
    switch (setting.kind) {
        case SettingKind::Bool:
            store.WriteBool(setting.storedAs, std::get<bool>(value));
            break;
        case SettingKind::Integer:
            store.WriteInteger(setting.storedAs, std::get<int>(value));
            break;
        case SettingKind::Text:
            store.WriteString(setting.storedAs, std::get<std::string>(value));
            break;
        case SettingKind::Date:
            store.WriteDate(setting.storedAs, std::get<double>(value));
            break;
    }
}

}  // namespace zw
