#include "ui/Settings.h"

#include "draws/Dates.h"
#include "generator/CalculationSettings.h"

namespace zw {

namespace {

// Reads the table's rows of one group in order; after each row, `afterRow` may apply a rule.
template <typename AfterRow>
void readGroup(SettingGroup group, TForm1& form, const SettingsStore& store, LinkAddresses& links,
               AfterRow afterRow) {
    ReadGroup([&] {
        for (const Setting& setting : SettingsTable()) {
            if (setting.group != group)
                continue;
            if (const auto value = ReadStoredValue(setting, store))
                ApplyStoredValue(setting, form, links, *value);
            afterRow(setting);
        }
    });
}

void readGroup(SettingGroup group, TForm1& form, const SettingsStore& store, LinkAddresses& links) {
    readGroup(group, form, store, links, [](const Setting&) {});
}

}  // namespace

void ReadSettingsBeforeLanguage(TForm1& form, const SettingsStore& store, LinkAddresses& links) {
    readGroup(SettingGroup::WindowState, form, store, links, [&form](const Setting& setting) {
        // Neither weekday would leave every statistic empty.
        if (setting.name == "CheckBox17" && !form.Checked(16) && !form.Checked(17)) {
            form.CheckBox(16).checked = true;
            form.CheckBox(17).checked = true;
        }
    });
    readGroup(SettingGroup::Controls, form, store, links);
}

void ReadSettingsAfterLanguage(TForm1& form, const SettingsStore& store, LinkAddresses& links) {
    readGroup(SettingGroup::TicketNumber, form, store, links);
    readGroup(SettingGroup::Fees, form, store, links);
    form.sortieren = true;
    for (SettingGroup group :
         {SettingGroup::Proxy, SettingGroup::UpdateServer, SettingGroup::HttpTimeout,
          SettingGroup::Links, SettingGroup::WebDomain, SettingGroup::WheelSeconds,
          SettingGroup::Jackpot})
        readGroup(group, form, store, links);

    Control& start = form["DateTimePicker2"];
    // An unreadable start date falls back to the earliest date the pickers allow.
    try {
        const Setting& startDate = *FindSetting("DateTimePicker2");
        if (const auto value = ReadStoredValue(startDate, store))
            ApplyStoredValue(startDate, form, links, *value);
    } catch (const SettingReadFailed&) {
        start.date = form["DateTimePicker1"].minDate;
    }
    if (start.date < start.minDate)
        start.date = start.minDate;
    // A start date in the last week would leave hardly a draw in any statistic.
    if (start.date > form.platform.today() - 7)
        start.date = start.minDate;

    TakeRunBudget(form);
    if (form["ProxyHostEdit"].text.empty())
        form["ProxyPortEdit"].text = "80";
}

void WriteSettings(TForm1& form, SettingsStore& store, const LinkAddresses& links) {
    for (const Setting& setting : SettingsTable()) {
        if (setting.storedAs.empty())
            continue;
        const bool windowSize =
            setting.home == SettingHome::WindowHeight || setting.home == SettingHome::WindowWidth;
        // A minimised or maximised window keeps the size of its last close in the normal state.
        if (windowSize && !form.windowNormal)
            continue;
        WriteStoredValue(setting, store, CurrentValue(setting, form, links));
    }
}

}  // namespace zw
