#include "cli/ControlSetter.h"

#include "cli/Command.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/Form1Declaration.h"
#include "form/ServiceRequest.h"
#include "generator/CalculationSettings.h"
#include "generator/TipSheet.h"

namespace zw::cli {

namespace {

int integerValue(const std::string& name, const std::string& value) {
    const auto number = StrToIntPlain(value);
    if (!number)
        throw UsageError("--set " + name + ": \"" + value + "\" is not a whole number");
    return *number;
}

bool hasPrefixAndNumber(const std::string& name, const std::string& prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           StrToIntPlain(name.substr(prefix.size())).has_value() && name[prefix.size()] >= '0' &&
           name[prefix.size()] <= '9';
}

}  // namespace

std::vector<SettableName> SettableNames(TForm1& form) {
    std::vector<SettableName> names;
    for (const ControlDecl& decl : Form1Declaration().controls) {
        const std::string name(decl.name);
        const Control* control = form.controls.find(name);
        if (!control)
            continue;
        if (hasPrefixAndNumber(name, "CheckBox") && decl.kind == ControlKind::CheckBox)
            names.push_back({name, "0/1", "0", "1"});
        else if (hasPrefixAndNumber(name, "UpDown") && decl.kind == ControlKind::UpDown)
            names.push_back({name, "integer", std::to_string(decl.min), std::to_string(decl.max)});
        else if (hasPrefixAndNumber(name, "Edit") && decl.kind == ControlKind::Edit)
            names.push_back({name, "text", "", ""});
    }
    for (const char* name : {"ProxyHostEdit", "ProxyPortEdit", "UpdateServer", "LosNr"})
        names.push_back({name, "text", "", ""});
    names.push_back({"HttpTimeout", "integer", "1", std::to_string(kMaxHttpTimeoutSeconds)});
    for (const char* name : {"DateTimePicker1", "DateTimePicker2"})
        names.push_back({name, "date", FormatIsoDate(form[name].minDate), ""});
    return names;
}

void SetControl(MainForm& main, const std::string& assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE: " + assignment);
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    TForm1& form = main.form;
    Control* control = form.controls.find(name);

    if (hasPrefixAndNumber(name, "CheckBox") && control &&
        control->kind() == ControlKind::CheckBox) {
        if (value != "0" && value != "1")
            throw UsageError("--set " + name + ": use 0 or 1");
        control->checked = value == "1";
        return;
    }
    if (hasPrefixAndNumber(name, "UpDown") && control && control->kind() == ControlKind::UpDown) {
        const int position = integerValue(name, value);
        if (position < control->decl->min || position > control->decl->max)
            throw UsageError("--set " + name + ": " + value + " is outside " +
                             std::to_string(control->decl->min) + ".." +
                             std::to_string(control->decl->max));
        form.SetPosition(*control, position);
        if (name == "UpDown7")
            TakeRunBudget(form);
        return;
    }
    if (hasPrefixAndNumber(name, "Edit") && control && control->kind() == ControlKind::Edit) {
        main.TextChanged(name, value);
        EmptyRepeatedNumber(form, name);  // the value is whole, as when a field is left
        return;
    }
    if (name == "ProxyHostEdit" || name == "ProxyPortEdit" || name == "UpdateServer") {
        form[name].text = value;
        return;
    }
    if (name == "HttpTimeout") {
        const int seconds = integerValue(name, value);
        if (seconds < 1 || seconds > kMaxHttpTimeoutSeconds)
            throw UsageError("--set HttpTimeout: " + value + " is outside 1.." +
                             std::to_string(kMaxHttpTimeoutSeconds));
        form.HttpTimeout = seconds;
        return;
    }
    if (name == "LosNr") {
        form.LosNr = value;
        return;
    }
    if (name == "DateTimePicker1" || name == "DateTimePicker2") {
        const double date = ParseDateArgument(value);
        if (date < form[name].minDate)
            throw UsageError("--set " + name + ": the earliest date is 19.11.1994");
        form[name].date = date;
        return;
    }
    throw UsageError("--set: unknown name \"" + name + "\"");
}

}  // namespace zw::cli
