#include <algorithm>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Flags.h"
#include "cli/Json.h"
#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/TextConvert.h"
#include "evaluation/ManualEntry.h"
#include "form/DrawRound.h"
#include "form/DrawView.h"
#include "form/StatusTexts.h"

namespace zw::cli {

namespace {

int numberArgument(const std::string& text, int min, int max, const char* what) {
    const auto value = StrToIntPlain(text);
    if (!value || *value < min || *value > max)
        throw UsageError(ErrorValue(ErrorKind::UsageNotInRange,
                                    {what, text, std::to_string(min), std::to_string(max)}));
    return *value;
}

}  // namespace

bool TakeFlag(Context& context, const std::string& flag) {
    const auto it = std::find(context.args.begin(), context.args.end(), flag);
    if (it == context.args.end())
        return false;
    context.args.erase(it);
    return true;
}

int EntryCommand(Context& context) {
    const bool addRound = TakeFlag(context, "--add-round");
    const auto round = TakeOption(context, "--round");
    if (round && *round != "1" && *round != "2")
        throw UsageError(ErrorValue(ErrorKind::UsageNotOneOf, {"--round", *round, "1, 2"}));
    const auto& args = context.args;
    if (args.size() != 8 && args.size() != 9)
        throw UsageError(ErrorValue(ErrorKind::UsageNeeds,
                                    {"entry", "DATE N1 N2 N3 N4 N5 N6 BONUS [SUPERZAHL]"}));
    const double date = ParseDateArgument(args[0]);
    std::array<int, 7> numbers{};
    for (std::size_t i = 0; i < 7; ++i)
        numbers[i] = numberArgument(args[i + 1], 1, 59, i < 6 ? "number" : "bonus");
    std::optional<int> superzahl;
    if (args.size() == 9)
        superzahl = numberArgument(args[8], 0, 9, "Superzahl");

    if (round)
        context.platform.choiceAnswers.push_back(*round == "1" ? 0 : 1);
    // The dialog is confirmed once; when the entry is refused the dialog would show again with
    // the same values, so the second showing is cancelled and the refusal ends the command.
    int shown = 0;
    context.main.Form3.showModal = [&](TForm3& dialog) {
        if (++shown > 1)
            return ModalResult::Cancel;
        dialog.DateTimePicker1().date = date;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            dialog.SetPosition(static_cast<int>(i + 1), numbers[i]);
        if (superzahl)
            dialog.SetPosition(8, *superzahl);
        dialog.CheckBox1().checked = addRound;
        return ModalResult::Ok;
    };
    const std::size_t questionsBefore = context.platform.questions.size();
    context.main.Click("BitBtn8");
    const auto& questions = context.platform.questions;
    const bool refused =
        std::any_of(questions.begin() + static_cast<std::ptrdiff_t>(questionsBefore),
                    questions.end(), [](const auto& q) { return !q.answer; });
    const bool failed = context.main.lastRunFailed() || shown > 1 || refused;
    context.out["view"] = ViewJson(context.main.form);
    if (!context.json && !failed)
        context.text << context.main.form.StatusBar1[1] << '\n';
    return failed ? 1 : 0;
}

int DeleteCommand(Context& context) {
    const auto round = TakeOption(context, "--round");
    if (round && *round != "1" && *round != "2")
        throw UsageError(ErrorValue(ErrorKind::UsageNotOneOf, {"--round", *round, "1, 2"}));
    RequireNoMoreArguments(context);
    TForm1& form = context.main.form;
    std::vector<TZiehung> removed;
    const bool ok = context.main.Run([&] {
        // The night in view: its records in round order.
        const auto snapshot = CurrentDraws(form.DatabasePath());
        const auto& draws = snapshot->draws;
        std::vector<std::size_t> night;
        for (std::size_t i = 0; i < draws.size(); ++i)
            if (draws[i].Datum == form.Datum1)
                night.push_back(i);
        if (round && !night.empty()) {
            const std::size_t wanted = *round == "1" ? 0 : 1;
            if (wanted >= night.size()) {
                form.platform.showMessage(FillIn(
                    StatusText(form, "Der %1 hat keine %2; nichts gelöscht"),
                    {FormatDate(form.Datum1), RoundText(form, static_cast<int>(wanted + 1))}));
                return;
            }
            // "nur diese Ziehung" deletes the round in view: show the round asked for.
            const std::size_t index = night[wanted];
            ShowDrawInView(form, draws[index], static_cast<int>(index),
                           kBlanksAfterDatePositioning);
        }
        if (night.size() > 1)
            context.platform.choiceAnswers.push_back(round ? 0 : 1);
        removed = BitBtn4Click(form);
    });
    nlohmann::json deleted = nlohmann::json::array();
    for (const TZiehung& z : removed) {
        deleted.push_back(DrawJson(z));
        if (!context.json)
            context.text << FillIn(StatusText(form, "%1 gelöscht"), {DrawLabelText(z, 2)}) << '\n';
    }
    context.out["deleted"] = deleted;
    context.out["view"] = ViewJson(form);
    // Nothing deleted (the question refused, or nothing to delete) is no success.
    return ok && !removed.empty() ? 0 : 1;
}

}  // namespace zw::cli
