#include "cli/Commands.h"
#include "draws/DrawDamage.h"
#include "draws/DrawSnapshot.h"

namespace zw::cli {

int CheckCommand(Context& context) {
    RequireNoMoreArguments(context);
    std::vector<TZiehung> draws;
    if (!context.main.Run([&] { draws = ReadAllDraws(context.main.form.DatabasePath()); }))
        return 1;
    const auto damaged = DamagedRecords(draws);
    nlohmann::json list = nlohmann::json::array();
    for (const DamagedRecord& record : damaged)
        list.push_back({{"index", record.index}, {"reason", record.reason}});
    context.out["records"] = draws.size();
    context.out["damaged"] = list;
    if (!context.json) {
        context.text << draws.size() << " records, " << damaged.size() << " damaged\n";
        for (const DamagedRecord& record : damaged)
            context.text << record.index << ": " << record.reason << '\n';
    }
    return damaged.empty() ? 0 : 1;
}

}  // namespace zw::cli
