#include "cli/Commands.h"
#include "cli/ControlSetter.h"
#include "draws/Dates.h"

namespace zw::cli {

int NamesCommand(Context& context) {
    RequireNoMoreArguments(context);
    nlohmann::json names = nlohmann::json::array();
    for (const Setting& setting : SettingsTable()) {
        if (!setting.settable)
            continue;
        const bool date = setting.kind == SettingKind::Date;
        // Dates as yyyy-mm-dd texts; the other ranges are numbers.
        const auto bound = [&](int value) -> nlohmann::json {
            if (date)
                return FormatIsoDate(value);
            return value;
        };
        const auto boundText = [&](const std::optional<int>& value) -> std::string {
            if (!value)
                return "";
            return date ? FormatIsoDate(*value) : std::to_string(*value);
        };
        nlohmann::json entry = {{"name", setting.name}, {"kind", KindName(setting.kind)}};
        if (setting.min)
            entry["min"] = bound(*setting.min);
        if (setting.max)
            entry["max"] = bound(*setting.max);
        names.push_back(entry);
        if (!context.json) {
            context.text << setting.name << "  " << KindName(setting.kind);
            if (setting.min || setting.max)
                context.text << "  " << boundText(setting.min) << ".." << boundText(setting.max);
            context.text << '\n';
        }
    }
    context.out["names"] = names;
    return 0;
}

}  // namespace zw::cli
