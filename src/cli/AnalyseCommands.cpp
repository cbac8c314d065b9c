#include <iostream>

#include "cli/Commands.h"
#include "generator/ParameterAnalysis.h"
#include "generator/SimilarityAnalysis.h"

namespace zw::cli {

namespace {

// Seven pairs [without bonus, with bonus] for 0..6 hits.
nlohmann::json TableJson(const HitTable& table) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& entry : table)
        pairs.push_back({entry[0], entry[1]});
    return pairs;
}

int ParameterAnalysisCommand(Context& context) {
    MainForm& main = context.main;
    ParameterAnalysisResult result;
    main.Run([&] { result = BitBtn9Click(main.form, main.Form6, main.analysis); });
    const bool written = result.end == AnalysisEnd::Report;
    context.out["path"] = written ? nlohmann::json(result.path) : nlohmann::json(nullptr);
    context.out["draws"] = result.draws;
    context.out["saturday"] = TableJson(result.settings.saturday);
    context.out["wednesday"] = TableJson(result.settings.wednesday);
    if (result.control)
        context.out["control"] = {{"saturday", TableJson(result.control->saturday)},
                                  {"wednesday", TableJson(result.control->wednesday)}};
    if (!context.json && written)
        context.text << main.form["Memo1"].text << result.path << '\n';
    return written ? 0 : 1;
}

int SimilarityAnalysisCommand(Context& context) {
    MainForm& main = context.main;
    SimilarityAnalysisResult result;
    main.Run([&] { result = BitBtn19Click(main.form, main.analysis); });
    const bool written = result.end == AnalysisEnd::Report;
    context.out["path"] = written ? nlohmann::json(result.path) : nlohmann::json(nullptr);
    if (written)
        context.out["tables"] = result.tables;
    if (!context.json && written)
        context.text << main.form["RichEdit1"].text << result.path << '\n';
    return written ? 0 : 1;
}

}  // namespace

int AnalyseCommand(Context& context) {
    if (context.args.size() != 2 ||
        (context.args[0] != "params" && context.args[0] != "similarity"))
        throw UsageError(
            ErrorValue(ErrorKind::UsageNeeds, {"analyse", "params LUCKY | similarity COUNT"}));
    // The argument is the answer typed into the analysis's input box.
    context.platform.inputAnswers.push_back(context.args[1]);
    return context.args[0] == "params" ? ParameterAnalysisCommand(context)
                                       : SimilarityAnalysisCommand(context);
}

}  // namespace zw::cli
