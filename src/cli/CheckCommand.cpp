#include "cli/Commands.h"
#include "draws/DrawDamage.h"
#include "draws/DrawSnapshot.h"
#include "form/StatusTexts.h"

namespace zw::cli {

int CheckCommand(Context& context) {
    RequireNoMoreArguments(context);
    std::shared_ptr<const DrawSnapshot> snapshot;
    if (!context.main.Run([&] { snapshot = CurrentDraws(context.main.form.DatabasePath()); }))
        return 1;
    const std::vector<TZiehung>& draws = snapshot->draws;
    const auto damaged = DamagedRecords(draws, snapshot->partialBytes);
    nlohmann::json list = nlohmann::json::array();
    for (const DamagedRecord& record : damaged)
        list.push_back(
            {{"index", record.index}, {"reason", ErrorText(context.main.form, record.reason)}});
    context.out["records"] = draws.size();
    context.out["damaged"] = list;
    if (!context.json) {
        context.text << FillIn(StatusText(context.main.form, "Datensätze: %1, beschädigt: %2"),
                               {std::to_string(draws.size()), std::to_string(damaged.size())})
                     << '\n';
        for (const DamagedRecord& record : damaged)
            context.text << record.index << ": " << ErrorText(context.main.form, record.reason)
                         << '\n';
    }
    return damaged.empty() ? 0 : 1;
}

}  // namespace zw::cli
