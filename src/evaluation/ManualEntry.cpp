#include "evaluation/ManualEntry.h"

#include <cmath>

#include "draws/Dates.h"
#include "draws/DrawEdits.h"
#include "draws/DrawNights.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "evaluation/Positioning.h"
#include "form/DrawView.h"
#include "form/StatusTexts.h"
#include "platform/BusyCursor.h"

namespace zw {

namespace {

// The draws as the question names them, one per line.
std::string drawLines(const std::vector<TZiehung>& draws) {
    std::string text;
    for (const TZiehung& z : draws)
        text += "\n" + DrawLabelText(z, kBlanksAfterDateStep);
    return text;
}

// The record the dialog starts from: the draw in view when the picker still shows its date
// (on a night of two rounds that is the round in view), otherwise the first draw of the picker's
// date, otherwise the last draw.
std::optional<std::size_t> startingRecord(TForm1& form, const std::vector<TZiehung>& draws) {
    if (draws.empty())
        return std::nullopt;
    const double picked = std::floor(form["DateTimePicker1"].date);
    if (form.Position >= 0 && static_cast<std::size_t>(form.Position) < draws.size() &&
        draws[static_cast<std::size_t>(form.Position)].Datum == picked && form.Datum1 == picked)
        return static_cast<std::size_t>(form.Position);
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (draws[i].Datum == picked)
            return i;
    return draws.size() - 1;
}

}  // namespace

void BitBtn8Click(TForm1& form, Form3Host& host) {
    const std::string database = form.DatabasePath();
    const std::vector<TZiehung> draws = CurrentDraws(database)->draws;
    const std::optional<std::size_t> start = startingRecord(form, draws);

    TForm3& dialog = host.Current();
    if (start) {
        form.aktDatum = draws[*start].Datum;
        dialog.Fill(draws[*start], form.aktDatum);
    } else {
        // An empty database: the first draw is typed in on the picker's date.
        form.aktDatum = std::floor(form["DateTimePicker1"].date);
        dialog.Fill(TZiehung{}, form.aktDatum);
    }

    if (host.ShowModal() == ModalResult::Ok) {
        if (const auto problem = dialog.Problem())
            throw ConversionError(FillIn(StatusText(form, "%1; nichts geändert"), {*problem}));
        const TZiehung record = dialog.Record();
        const auto chooseRound = [&](const std::vector<std::size_t>& rounds) -> std::optional<int> {
            std::string prompt = FillIn(StatusText(form, "Der %1 hat %2 Ziehungen:"),
                                        {FormatDate(record.Datum), std::to_string(rounds.size())});
            for (std::size_t r = 0; r < rounds.size(); ++r)
                prompt += "\n" + FillIn(StatusText(form, "%1. Ziehung: %2"),
                                        {std::to_string(r + 1),
                                         DrawLabelText(draws[rounds[r]], kBlanksAfterDateStep)});
            prompt += "\n" + StatusText(form, "Welche Ziehung soll die neue ersetzen? (1 oder 2)");
            const auto answer =
                form.platform.inputBox(StatusText(form, "Ziehung ersetzen"), prompt, "");
            if (!answer)
                return std::nullopt;
            const auto round = StrToIntPlain(TrimBlanks(*answer));
            if (!round)
                throw ConversionError(FillIn(
                    StatusText(form, "'%1' ist weder 1 noch 2; nichts geändert"), {*answer}));
            return *round;
        };
        const auto placement = PlaceEntry(draws, record, start, dialog.AddsRound(), chooseRound);
        if (placement) {
            RewriteDatabase(database, draws, RecordsAfterEntry(draws, record, *placement));
            // Rare but real (24.12.1999 was a Friday): stored, and said, in case of a typing slip.
            if (!IsDrawDay(record.Datum))
                form.platform.showMessage(FillIn(
                    StatusText(form, "Gespeichert, obwohl der %1 weder Mittwoch noch Samstag ist."),
                    {FormatDate(record.Datum)}));
        }
    }

    form["DateTimePicker1"].date = form.aktDatum;
    SpeedButton5Click(form);
}

std::vector<TZiehung> BitBtn4Click(TForm1& form) {
    const std::string database = form.DatabasePath();
    const std::vector<TZiehung> draws = CurrentDraws(database)->draws;
    std::vector<TZiehung> kept, removed;
    for (const TZiehung& z : draws)
        (z.Datum == form.Datum1 ? removed : kept).push_back(z);
    if (removed.empty()) {
        form.platform.showMessage(
            StatusText(form, "Es wird keine gespeicherte Ziehung angezeigt; nichts gelöscht"));
        return {};
    }
    const std::string question =
        removed.size() == 1 ? StatusText(form, "Diese Ziehung löschen?") + "\n" + drawLines(removed)
                            : FillIn(StatusText(form, "Diese %1 Ziehungen des %2 löschen?"),
                                     {std::to_string(removed.size()), FormatDate(form.Datum1)}) +
                                  "\n" + drawLines(removed);
    if (!form.platform.askYesNo(question, StatusText(form, "Ziehung löschen")))
        return {};
    {
        BusyCursor busy(form.platform);
        RewriteDatabase(database, draws, kept);
    }
    SpeedButton5Click(form);
    return removed;
}

}  // namespace zw
