#include "cli/Commands.h"
#include "cli/ControlSetter.h"

namespace zw::cli {

int NamesCommand(Context& context) {
    RequireNoMoreArguments(context);
    nlohmann::json names = nlohmann::json::array();
    for (const SettableName& n : SettableNames(context.main.form)) {
        nlohmann::json entry = {{"name", n.name}, {"kind", n.kind}};
        // Dates stay texts; the other ranges are numbers.
        const auto bound = [&](const std::string& text) -> nlohmann::json {
            if (n.kind == "date")
                return text;
            return std::stoi(text);
        };
        if (!n.min.empty())
            entry["min"] = bound(n.min);
        if (!n.max.empty())
            entry["max"] = bound(n.max);
        names.push_back(entry);
        if (!context.json) {
            context.text << n.name << "  " << n.kind;
            if (!n.min.empty() || !n.max.empty())
                context.text << "  " << n.min << ".." << n.max;
            context.text << '\n';
        }
    }
    context.out["names"] = names;
    return 0;
}

}  // namespace zw::cli
