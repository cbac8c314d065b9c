#include "cli/ControlSetter.h"

#include "cli/Command.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "generator/CalculationSettings.h"
#include "generator/TipSheet.h"

namespace zw::cli {

namespace {

int integerValue(const std::string& name, const std::string& value) {
    const auto number = StrToIntPlain(value);
    if (!number)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAWholeNumber, {"--set " + name, value}));
    return *number;
}

}  // namespace

const char* KindName(SettingKind kind) {
    switch (kind) {
        case SettingKind::Bool:
            return "0/1";
        case SettingKind::Integer:
            return "integer";
        case SettingKind::Text:
            return "text";
        case SettingKind::Date:
            return "date";
    }
    return "";
}

void SetControl(MainForm& main, const std::string& assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos)
        throw UsageError(ErrorValue(ErrorKind::UsageNotAnAssignment, {"--set", assignment}));
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    const Setting* setting = FindSetting(name);
    if (!setting || !setting->settable)
        throw UsageError(ErrorValue(ErrorKind::UsageUnknownName, {"--set", name}));
    TForm1& form = main.form;

    switch (setting->kind) {
        case SettingKind::Bool:
            if (value != "0" && value != "1")
                throw UsageError(
                    ErrorValue(ErrorKind::UsageNotOneOf, {"--set " + name, value, "0, 1"}));
            ApplyStoredValue(*setting, form, main.links, value == "1");
            return;
        case SettingKind::Integer: {
            const int number = integerValue(name, value);
            if ((setting->min && number < *setting->min) ||
                (setting->max && number > *setting->max))
                throw UsageError(
                    ErrorValue(ErrorKind::UsageNotInRange,
                               {"--set " + name, value, std::to_string(setting->min.value_or(0)),
                                std::to_string(setting->max.value_or(0))}));
            ApplyStoredValue(*setting, form, main.links, number);
            if (name == "UpDown7")
                TakeRunBudget(form);
            return;
        }
        case SettingKind::Text:
            if (setting->home != SettingHome::Control) {
                ApplyStoredValue(*setting, form, main.links, value);
                return;
            }
            main.TextChanged(name, value);
            EmptyRepeatedNumber(form, name);  // the value is whole, as when a field is left
            return;
        case SettingKind::Date: {
            const double date = ParseDateArgument(value);
            if (setting->min && date < *setting->min)
                throw UsageError(ErrorValue(ErrorKind::UsageEarliestDate,
                                            {"--set " + name, FormatDate(*setting->min)}));
            ApplyStoredValue(*setting, form, main.links, date);
            return;
        }
    }
}

}  // namespace zw::cli
