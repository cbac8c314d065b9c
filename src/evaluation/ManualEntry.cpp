#include "evaluation/ManualEntry.h"

#include <cmath>
#include <cstring>

#include "draws/Dates.h"
#include "draws/DrawEdits.h"
#include "draws/DrawNights.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/TextConvert.h"
#include "evaluation/Positioning.h"
#include "form/DrawRound.h"
#include "form/DrawView.h"
#include "form/Komplettcheck.h"
#include "form/SheetHistory.h"
#include "form/StatusTexts.h"
#include "form/Update.h"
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

// "1. Ziehung: Mi 09.03.16  ..." for each round of a night.
std::string roundLines(const TForm1& form, const std::vector<TZiehung>& rounds) {
    std::string text;
    for (std::size_t r = 0; r < rounds.size(); ++r)
        text +=
            "\n" + FillIn(StatusText(form, "%1. Ziehung: %2"),
                          {std::to_string(r + 1), DrawLabelText(rounds[r], kBlanksAfterDateStep)});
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

bool sameRecord(const TZiehung& a, const TZiehung& b) {
    std::uint8_t left[TZiehung::kSize], right[TZiehung::kSize];
    a.toBytes(left);
    b.toBytes(right);
    return std::memcmp(left, right, TZiehung::kSize) == 0;
}

// Positions the view on the date of the record and, on a night of two rounds, on the round that
// is the record, then checks the tip sheet against it.
void showStoredRecord(TForm1& form, const TZiehung& record) {
    form["DateTimePicker1"].date = record.Datum;
    SpeedButton5Click(form);
    const auto snapshot = CurrentDraws(form.DatabasePath());
    const auto& draws = snapshot->draws;
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (static_cast<int>(i) != form.Position && sameRecord(draws[i], record) &&
            draws[i].Datum == form.Datum1) {
            ShowDrawInView(form, draws[i], static_cast<int>(i), kBlanksAfterDatePositioning);
            Komplettcheck(form);
            break;
        }
}

// A stored draw that the entry would overwrite with other values is named, and the entry goes
// ahead only on an explicit yes.
bool replacementConfirmed(TForm1& form, const std::vector<TZiehung>& draws, const TZiehung& record,
                          const EntryPlacement& placement) {
    if (placement.kind != EntryPlacement::Kind::Replace)
        return true;
    const TZiehung& stored = draws[placement.index];
    if (sameRecord(stored, record))
        return true;
    const std::string question = StatusText(form, "Diese gespeicherte Ziehung ersetzen?") +
                                 drawLines({stored}) + "\n→ " +
                                 DrawLabelText(record, kBlanksAfterDateStep);
    return form.platform.askYesNo(question, StatusText(form, "Ziehung ersetzen"),
                                  QuestionKind::DestroysData);
}

// Writes the change and keeps it for Rückgängig.
void rewriteKept(TForm1& form, DrawFileStep::Kind kind, const std::vector<TZiehung>& before,
                 std::vector<TZiehung> after) {
    const std::string database = form.DatabasePath();
    {
        BusyCursor busy(form.platform);
        RewriteDatabase(database, before, after);
    }
    form.DrawUndo.push({kind, before, std::move(after), form.Datum1, form.SheetUndo.height()});
    // The last update's word that the database is up to date no longer holds for a changed one.
    if (form.StatusBar1[0] == StatusText(form, kUpdateCurrent))
        form.StatusBar1[0].clear();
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

    const auto chooseRound = [&](const TZiehung& record,
                                 const std::vector<std::size_t>& rounds) -> std::optional<int> {
        std::vector<TZiehung> nightly;
        Choice choice;
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            nightly.push_back(draws[rounds[r]]);
            choice.options.push_back(RoundText(form, static_cast<int>(r + 1)));
        }
        choice.caption = StatusText(form, "Ziehung ersetzen");
        choice.text = FillIn(StatusText(form, "Der %1 hat %2 Ziehungen:"),
                             {FormatDate(record.Datum), std::to_string(rounds.size())}) +
                      roundLines(form, nightly) + "\n\n" +
                      StatusText(form, "Welche Ziehung soll die neue ersetzen?");
        const auto chosen = form.platform.askChoice(choice);
        if (!chosen)
            return std::nullopt;
        return static_cast<int>(*chosen) + 1;
    };

    // A refusal (values that cannot be stored, the round choice given up) shows the dialog
    // again with the values typed, until it is confirmed with a storable draw or cancelled.
    while (host.ShowModal() == ModalResult::Ok) {
        if (const auto problem = dialog.Problem()) {
            form.platform.showMessage(FillIn(StatusText(form, "%1; nichts geändert"), {*problem}));
            continue;
        }
        const TZiehung record = dialog.Record();
        std::optional<EntryPlacement> placement;
        try {
            placement = PlaceEntry(draws, record, start, dialog.AddsRound(),
                                   [&](const std::vector<std::size_t>& rounds) {
                                       return chooseRound(record, rounds);
                                   });
        } catch (const ConversionError& refusal) {
            form.platform.showMessage(ErrorText(form, refusal.error()));
            continue;
        }
        if (!placement)
            continue;
        if (!form.platform.offersUndo() && !replacementConfirmed(form, draws, record, *placement))
            break;
        rewriteKept(form, DrawFileStep::Kind::Entry, draws,
                    RecordsAfterEntry(draws, record, *placement));
        // Rare but real (24.12.1999 was a Friday): stored, and said, in case of a typing slip.
        if (!IsDrawDay(record.Datum))
            form.platform.showMessage(FillIn(
                StatusText(form, "Gespeichert, obwohl der %1 weder Mittwoch noch Samstag ist."),
                {FormatDate(record.Datum)}));
        showStoredRecord(form, record);
        form.StatusBar1[1] = FillIn(StatusText(form, "%1 gespeichert"),
                                    {DrawLabelText(record, kBlanksAfterDateStep)});
        return;
    }

    form["DateTimePicker1"].date = form.aktDatum;
    SpeedButton5Click(form);
}

std::vector<TZiehung> BitBtn4Click(TForm1& form) {
    const std::string database = form.DatabasePath();
    const std::vector<TZiehung> draws = CurrentDraws(database)->draws;
    std::vector<TZiehung> ofTheDay;
    for (const TZiehung& z : draws)
        if (z.Datum == form.Datum1)
            ofTheDay.push_back(z);
    if (ofTheDay.empty()) {
        form.platform.showMessage(
            StatusText(form, "Es wird keine gespeicherte Ziehung angezeigt; nichts gelöscht"));
        return {};
    }

    // Which records go: every record of the date, or on a night of rounds the one in view.
    std::optional<std::size_t> onlyIndex;
    const std::string caption = StatusText(form, "Ziehung löschen");
    if (ofTheDay.size() == 1) {
        const std::string question =
            StatusText(form, "Diese Ziehung löschen?") + "\n" + drawLines(ofTheDay);
        if (!form.platform.askYesNo(question, caption, QuestionKind::DestroysData))
            return {};
    } else {
        const int round = RoundOfDrawInView(form);
        Choice choice;
        choice.caption = caption;
        choice.kind = QuestionKind::DestroysData;
        choice.text = FillIn(StatusText(form, "Der %1 hat %2 Ziehungen:"),
                             {FormatDate(form.Datum1), std::to_string(ofTheDay.size())}) +
                      roundLines(form, ofTheDay) + "\n\n" +
                      FillIn(StatusText(form, "Angezeigt ist die %1. Was soll gelöscht werden?"),
                             {RoundText(form, round)});
        choice.options = {StatusText(form, "nur diese Ziehung"),
                          StatusText(form, "alle Ziehungen dieses Tages")};
        const auto chosen = form.platform.askChoice(choice);
        if (!chosen)
            return {};
        if (*chosen == 0) {
            if (round == 0)  // the file changed under the view: nothing certain to delete
                throw IoError(ErrorValue(ErrorKind::ShownDrawGone, {}));
            onlyIndex = static_cast<std::size_t>(form.Position);
        }
    }

    std::vector<TZiehung> kept, removed;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const bool goes = onlyIndex ? i == *onlyIndex : draws[i].Datum == form.Datum1;
        (goes ? removed : kept).push_back(draws[i]);
    }
    rewriteKept(form, DrawFileStep::Kind::Deletion, draws, std::move(kept));
    SpeedButton5Click(form);
    std::string labels;
    for (const TZiehung& z : removed)
        labels += (labels.empty() ? "" : ", ") + DrawLabelText(z, 1);
    form.StatusBar1[1] = FillIn(form.platform.offersUndo()
                                    ? StatusText(form, "%1 gelöscht (Strg+Z macht es rückgängig)")
                                    : StatusText(form, "%1 gelöscht"),
                                {labels});
    return removed;
}

void UndoNewestStep(TForm1& form) {
    // The database step goes back first when it is newer than every kept sheet, or when the
    // sheet has nothing left to put back.
    const bool drawStepFirst =
        !form.DrawUndo.empty() && !form.Berechnunglaeuft &&
        (form.DrawUndo.newest().sheetHeight >= form.SheetUndo.height() || !CanUndoSheet(form));
    if (!drawStepFirst) {
        Rckgngig1Click(form);
        return;
    }
    const DrawFileStep step = form.DrawUndo.newest();
    try {
        BusyCursor busy(form.platform);
        // Under the lock and only on the file as this step left it: another program's change
        // since is never overwritten.
        RewriteDatabase(form.DatabasePath(), step.after, step.before);
    } catch (const IoError& e) {
        // Another program's change stays in the file, so this step can never apply again: it is
        // dropped and the player is told. Any other failure (a full disk, a lock held) keeps the
        // step for another try.
        if (e.kind() != ErrorKind::ChangedMeanwhile)
            throw;
        form.DrawUndo.pop();
        const std::string path = form.DatabasePath();
        // clang-format off
        throw IoError(ErrorValue(ErrorKind::UndoChangedMeanwhile, {path}));
        // clang-format on
    }
    form.DrawUndo.pop();
    if (form.StatusBar1[0] == StatusText(form, kUpdateCurrent))
        form.StatusBar1[0].clear();
    form["DateTimePicker1"].date = step.viewDate;
    SpeedButton5Click(form);
    form.StatusBar1[1] = step.kind == DrawFileStep::Kind::Entry
                             ? StatusText(form, "Die Eingabe ist rückgängig gemacht")
                             : StatusText(form, "Die gelöschten Ziehungen sind wiederhergestellt");
}

}  // namespace zw
