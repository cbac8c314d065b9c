#include "form/Update.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "draws/Dates.h"
#include "draws/DrawFileChange.h"
#include "draws/DrawNights.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/UpdateReply.h"
#include "draws/ZiehungsDatei.h"
#include "form/DrawDateList.h"
#include "form/DrawView.h"
#include "form/ServiceRequest.h"
#include "form/StatusTexts.h"
#include "lotto/Eras.h"

namespace zw {

const char* const kUpdateCurrent = "Die Datenbank ist aktuell";
const char* const kUpdateNewDraws = "%1 neue Ziehungen, die neueste vom %2";
const char* const kUpdateStopped = "Aktualisierung abgebrochen; %1 neue Ziehungen gespeichert";
const char* const kUpdateStoredCount = "Diese Aktualisierung hat %1 neue Ziehungen gespeichert.";
const char* const kUpdateAnsweredWith =
    "%1 antwortet auf die Anfrage für den %2 mit %3; die Aktualisierung endet dort.";
const char* const kUpdateEmptyReply =
    "%1 schickt für den %2 eine leere Antwort; die Aktualisierung endet dort.";
const char* const kUpdateUnreadable = "Die Antwort für den %1 ist nicht lesbar:";
const char* const kUpdateTooManyRounds =
    "Die Antwort für den %1 nennt %2 Ziehungen; ein Tag hat höchstens zwei. Sie wird nicht "
    "gespeichert.";
const char* const kUpdateSameDrawTwice =
    "Die Antwort für den %1 nennt dieselbe Ziehung zweimal. Sie wird nicht gespeichert.";
const char* const kUpdateOtherNumbers =
    "Der Dienst nennt für den %1 andere Zahlen als gespeichert; dieser Tag bleibt, wie er ist.";
const char* const kUpdateChangedMeanwhile =
    "Die Datenbank wurde während der Aktualisierung von einem anderen Programm geändert; die "
    "Ziehungen ab dem %1 wurden nicht gespeichert.";
const char* const kUpdateNotADrawService = "%1 ist wahrscheinlich kein Ziehungsdienst.";
const char* const kUpdateNotOfItsGame =
    "Die Antwort für den %1 nennt eine Zahl über %2, die das Spiel damals nicht hatte. Sie wird "
    "nicht gespeichert.";
const char* const kUpdateOnlyDrawDays = "%3: nur Mittwoch und Samstag vom %1 bis %2 erfragt";
const char* const kDateListNotOffered = "Keine Liste der Ziehungstage";
const char* const kDateListTooLarge = "Liste der Ziehungstage zu groß";
const char* const kDateListUnreadable = "Liste der Ziehungstage unlesbar (Zeile %1)";
const char* const kDateListEmpty = "Liste der Ziehungstage leer";
const char* const kDateListAfterToday =
    "Liste der Ziehungstage nennt einen Tag nach heute (Zeile %1)";

namespace {

const char* const kDrawPath = "/lotto/kugelfix.asp?Programm=Kugelfix&Datum=";
const double kLatestDate = DateFromCivil(9999, 12, 31);

// The three ways to start the update are disabled and the stop button is shown while it runs;
// whatever ends the run puts them back.
class RunningUpdate {
public:
    explicit RunningUpdate(TForm1& form) : m_form(form) { setRunning(true); }
    ~RunningUpdate() {
        setRunning(false);
        m_form.Label(35).caption = m_form.Label(29).caption;
    }
    RunningUpdate(const RunningUpdate&) = delete;
    RunningUpdate& operator=(const RunningUpdate&) = delete;

private:
    void setRunning(bool running) {
        for (const char* starter : {"BitBtn1", "SpeedButton10", "Aktualisieren1"})
            m_form[starter].enabled = !running;
        m_form["SpeedButton8"].visible = running;
    }
    TForm1& m_form;
};

// The database the update writes to, as it was when the run started.
struct StoredDraws {
    std::vector<TZiehung> draws;
    std::optional<TZiehung> last;
};

// Creates a missing database.
StoredDraws storedDraws(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        CreateDrawFileIfMissing(path);
        return {};
    }
    StoredDraws stored;
    stored.draws = ReadAllDraws(path);
    if (!stored.draws.empty())
        stored.last = stored.draws.back();
    return stored;
}

// The rounds stored for date and the position after them (where a new round of it goes).
struct StoredNight {
    std::vector<TZiehung> rounds;
    std::int64_t end = 0;
};
StoredNight storedNight(const std::vector<TZiehung>& draws, double date) {
    const auto first = std::lower_bound(draws.begin(), draws.end(), date,
                                        [](const TZiehung& z, double d) { return z.Datum < d; });
    const auto last = std::upper_bound(first, draws.end(), date,
                                       [](double d, const TZiehung& z) { return d < z.Datum; });
    return {std::vector<TZiehung>(first, last), last - draws.begin()};
}

// Without a list of the service's draw dates: the first date to ask for is the first draw of the
// game for an empty database; the newest night again when it is a draw night of the two-round
// time with one round stored; else the draw day after the newest stored date, whatever weekday
// that date is.
double firstDrawDayToAsk(const StoredDraws& stored) {
    if (!stored.last)
        return kEarliestPickerDate;
    const double newest = stored.last->Datum;
    if (IsDrawDay(newest) && storedNight(stored.draws, newest).rounds.size() <
                                 static_cast<std::size_t>(lotto::RoundsPerNight(newest)))
        return newest;
    return NextDrawDayAfter(newest);
}

// With the list: every listed night up to today that holds fewer rounds in the database than
// the service has, before the first stored draw too (a single draw imported on its own leaves
// every night before it to fetch).
std::vector<double> listedNightsToAsk(const StoredDraws& stored,
                                      const std::vector<ListedNight>& listed) {
    std::vector<double> dates;
    for (const ListedNight& night : listed) {
        if (storedNight(stored.draws, night.date).rounds.size() <
            static_cast<std::size_t>(night.rounds))
            dates.push_back(night.date);
    }
    return dates;
}

TZiehung recordFor(const ReplyDraw& reply, double date, const std::optional<TZiehung>& last) {
    TZiehung record;
    if (last) {
        record.Spiel77 = last->Spiel77;
        record.Super6 = last->Super6;
    }
    record.Datum = date;
    for (std::size_t i = 0; i < 6; ++i)
        record.Zahlen[i] = reply.numbers[i];
    record.Zahlen[6] = reply.bonus;
    record.Zahlen[7] = 0;
    return record;
}

void showReplyStatus(TForm1& form, const HttpResponse& response, double date) {
    form.StatusBar1[0] =
        FillIn(StatusText(form, "Received %1 bytes"), {std::to_string(response.size())});
    form.StatusBar1[1] = StatusText(form, "Not guarantee the accuracy of the numbers!");
    if (response.status == 500)
        form.StatusBar1[0] = FillIn(StatusText(form, "%1 noch nicht da!"), {FormatDate(date)});
    else if (response.status > 200)
        form.StatusBar1[0] = FillIn(StatusText(form, "Failed : %1 %2"),
                                    {std::to_string(response.status), response.statusText});
}

// One round to write: a new record at index of the file (the end for an append).
struct RoundToStore {
    TZiehung record;
    std::int64_t index = 0;
};

// A run of the update: the database it writes to and what it has done so far.
class UpdateRun {
public:
    UpdateRun(TForm1& form, std::string path, std::string address)
        : m_form(form), m_path(std::move(path)), m_address(std::move(address)) {}

    void run();
    const std::vector<TZiehung>& stored() const { return m_written; }
    const DateListUse& dateList() const { return m_dateList; }

private:
    enum class Reply { Next, End };

    DrawDateList askForDateList();
    bool askEach(const std::vector<double>& dates);
    bool askEachDrawDay();
    Reply ask(double date);
    Reply storeNight(double date, const std::vector<ReplyDraw>& draws);
    bool store(const RoundToStore& round);
    void fail(const std::string& why, bool notADrawService = false);
    void note(const std::string& what) { m_notes.push_back(what); }
    std::string dateListProblem(const DrawDateList& list) const;
    void finish(bool reachedToday);

    TForm1& m_form;
    const std::string m_path;
    const std::string m_address;
    StoredDraws m_stored;
    std::int64_t m_count = 0;          // the records in the file now, as far as this run knows
    std::vector<TZiehung> m_written;   // the records this run wrote, in order
    std::vector<std::string> m_notes;  // shown together in one message box at the end
    DateListUse m_dateList;
    bool m_failed = false;
    bool m_answeredAsDrawService = false;  // a draw or a "no draw yet" came back
};

void UpdateRun::run() {
    Platform& platform = m_form.platform;

    m_stored = storedDraws(m_path);
    m_count = static_cast<std::int64_t>(m_stored.draws.size());
    const std::optional<TZiehung>& last = m_stored.last;
    if (last && !(std::isfinite(last->Datum) && last->Datum < kLatestDate)) {
        platform.showMessage(
            FillIn(StatusText(m_form, "%1: die letzte Ziehung hat kein gültiges Datum"), {m_path}));
        return;
    }

    bool reachedToday = false;
    try {
        const DrawDateList list = askForDateList();
        if (m_failed)
            return finish(false);
        if (list.problem == DrawDateListProblem::None) {
            m_dateList.used = true;
            reachedToday = askEach(listedNightsToAsk(m_stored, list.nights));
        } else {
            m_dateList.problem = dateListProblem(list);
            reachedToday = askEachDrawDay();
        }
    } catch (const IoError& e) {
        // The draws stored so far stay, and the message says how many they are.
        fail(ErrorText(m_form, e.error()));
    }
    finish(reachedToday && !m_failed);
}

// The service's list of its draw dates; a list that cannot be used says why. Only a stop of
// the user or a proxy setting that cannot work ends the run here: any other failure of the list
// is left to the draw requests, which report it as they always have.
DrawDateList UpdateRun::askForDateList() {
    DrawDateList none;
    none.problem = DrawDateListProblem::NotOffered;
    HttpRequest request;
    try {
        request = ServiceRequest(m_form, kDrawDatesPath).value();
    } catch (const ConversionError& e) {
        fail(ErrorText(m_form, e.error()));
        return none;
    }
    Control& stop = m_form["SpeedButton8"];
    request.cancelled = [&stop] { return !stop.visible; };
    m_form.StatusBar1[0] = StatusText(m_form, "Loading");
    const HttpResponse response = m_form.platform.httpGet(request);
    if (!response.transportOk && response.error.kind == ErrorKind::HttpTooBig) {
        DrawDateList tooLarge;
        tooLarge.problem = DrawDateListProblem::TooLarge;
        return tooLarge;
    }
    if (!response.transportOk || response.status != 200)
        return none;
    return ParseDrawDateList(response.body, m_form.platform.today());
}

std::string UpdateRun::dateListProblem(const DrawDateList& list) const {
    const std::string line = std::to_string(list.badLine);
    switch (list.problem) {
        case DrawDateListProblem::TooLarge:
            return StatusText(m_form, kDateListTooLarge);
        case DrawDateListProblem::Unreadable:
            return list.badLine == 0 ? StatusText(m_form, kDateListEmpty)
                                     : FillIn(StatusText(m_form, kDateListUnreadable), {line});
        case DrawDateListProblem::AfterToday:
            return FillIn(StatusText(m_form, kDateListAfterToday), {line});
        case DrawDateListProblem::None:
        case DrawDateListProblem::NotOffered:
            break;
    }
    return StatusText(m_form, kDateListNotOffered);
}

// Asks for each date in turn; true when every one was asked.
bool UpdateRun::askEach(const std::vector<double>& dates) {
    Control& stop = m_form["SpeedButton8"];
    Control& picker = m_form["DateTimePicker1"];
    for (const double date : dates) {
        // Between two requests the window reacts, so a click on the stop button lands here.
        m_form.platform.processEvents();
        picker.date = date;
        if (!stop.visible || ask(date) == Reply::End)
            return false;
    }
    const double newest = m_stored.last ? m_stored.last->Datum : kEarliestPickerDate;
    picker.date = NextDrawDayAfter(std::max(m_form.platform.today(), newest));
    return true;
}

// Without a list: every Wednesday and Saturday from the first missing one up to today. Which
// days that leaves out is said at the end.
bool UpdateRun::askEachDrawDay() {
    Control& stop = m_form["SpeedButton8"];
    Control& picker = m_form["DateTimePicker1"];
    picker.date = firstDrawDayToAsk(m_stored);
    const double today = m_form.platform.today();
    if (picker.date <= today) {
        m_dateList.notAskedFrom = picker.date;
        m_dateList.notAskedTo = today;
    }
    for (;;) {
        m_form.platform.processEvents();
        const double date = picker.date;
        if (date > today)
            return true;
        if (!stop.visible || ask(date) == Reply::End)
            return false;
        picker.date = NextDrawDayAfter(date);
    }
}

UpdateRun::Reply UpdateRun::ask(double date) {
    Platform& platform = m_form.platform;
    Control& stop = m_form["SpeedButton8"];
    const std::string day = FormatDate(date);

    HttpRequest request;
    try {
        request = ServiceRequest(m_form, DrawRequestPath(date)).value();
    } catch (const ConversionError& e) {
        fail(ErrorText(m_form, e.error()));
        return Reply::End;
    }
    request.cancelled = [&stop] { return !stop.visible; };
    m_form.StatusBar1[0] = StatusText(m_form, "Loading");
    const HttpResponse response = platform.httpGet(request);
    if (!response.transportOk) {
        m_form.StatusBar1[0] =
            FillIn(StatusText(m_form, "Failed : %1"), {ErrorText(m_form, response.error)});
        // A request given up because the user stopped the run needs no message box.
        if (stop.visible)
            fail(ErrorText(m_form, response.error));
        return Reply::End;
    }
    showReplyStatus(m_form, response, date);
    if (response.status == 500) {
        m_answeredAsDrawService = true;
        return Reply::Next;
    }
    if (response.status != 200) {
        fail(FillIn(StatusText(m_form, kUpdateAnsweredWith),
                    {m_address, day, RequestFailure(m_form, response)}),
             response.status < 500);  // a 503 is a draw service at rest
        return Reply::End;
    }

    const std::vector<std::string_view> lines = ReplyLines(response.body);
    if (lines.empty()) {
        fail(FillIn(StatusText(m_form, kUpdateEmptyReply), {m_address, day}), true);
        return Reply::End;
    }
    // Read whole before anything is stored: a reply is taken or refused as a whole.
    std::vector<ReplyDraw> draws;
    for (const std::string_view line : lines) {
        const ReplyLine read = ParseReplyLine(line);
        if (!read.draw) {
            fail(FillIn(StatusText(m_form, kUpdateUnreadable), {day}) + "\n" + std::string(line),
                 true);
            return Reply::End;
        }
        draws.push_back(*read.draw);
        if (draws.size() > kMostRoundsANight) {
            fail(FillIn(StatusText(m_form, kUpdateTooManyRounds),
                        {day, std::to_string(lines.size())}));
            return Reply::End;
        }
    }
    m_answeredAsDrawService = true;
    // A number the game of that date did not have (55 in 1995) is not a draw of that night.
    for (const ReplyDraw& draw : draws) {
        std::vector<int> numbers(draw.numbers.begin(), draw.numbers.end());
        numbers.push_back(draw.bonus);
        if (!lotto::FitsEra(date, numbers)) {
            fail(FillIn(StatusText(m_form, kUpdateNotOfItsGame),
                        {day, std::to_string(lotto::EraOf(date).balls)}));
            return Reply::End;
        }
    }
    return storeNight(date, draws);
}

UpdateRun::Reply UpdateRun::storeNight(double date, const std::vector<ReplyDraw>& draws) {
    const std::string day = FormatDate(date);
    // The dates are asked in order, so every record this run wrote lies before this night.
    const StoredNight night = storedNight(m_stored.draws, date);
    const std::vector<TZiehung>& stored = night.rounds;
    const std::int64_t end = night.end + static_cast<std::int64_t>(m_written.size());

    std::vector<TZiehung> records;
    for (const ReplyDraw& draw : draws)
        records.push_back(recordFor(draw, date, m_stored.last));
    std::vector<TZiehung> reply;
    for (const TZiehung& record : records) {
        if (JoinNight(reply, record) != NightRefusal::None) {
            fail(FillIn(StatusText(m_form, kUpdateSameDrawTwice), {day}));
            return Reply::End;
        }
        reply.push_back(record);
    }

    // A stored night takes the service's rounds only when they include the one it holds: a
    // stored draw is never replaced, and a night with other numbers is left for the player.
    std::vector<RoundToStore> rounds;
    if (stored.empty()) {
        for (const TZiehung& round : reply)
            rounds.push_back({round, end + static_cast<std::int64_t>(rounds.size())});
    } else {
        const auto held = std::find_if(reply.begin(), reply.end(), [&](const TZiehung& round) {
            return JoinNight(stored, round) == NightRefusal::SameDraw;
        });
        if (held == reply.end() || stored.size() >= kMostRoundsANight) {
            note(FillIn(StatusText(m_form, kUpdateOtherNumbers), {day}));
            return Reply::Next;
        }
        // The held round is the last record of its night; the round before it in the reply
        // goes in front of it, the round after it behind.
        for (auto round = reply.begin(); round != reply.end(); ++round)
            if (round != held)
                rounds.push_back({*round, round < held ? end - 1 : end});
    }

    Control& stop = m_form["SpeedButton8"];
    for (const RoundToStore& round : rounds) {
        // The stop button is looked at between the rounds of one reply too.
        m_form.platform.processEvents();
        if (!stop.visible)
            return Reply::End;
        if (!store(round)) {
            fail(FillIn(StatusText(m_form, kUpdateChangedMeanwhile), {day}));
            return Reply::End;
        }
        ShowDrawLabels(m_form, round.record, kBlanksAfterDatePositioning);
    }
    return Reply::Next;
}

// Refused (false) when the file no longer holds what this update expects (another program or
// the window changed it between two requests, or while this one wrote): the draw could come
// twice or out of date order. Nothing is written then.
bool UpdateRun::store(const RoundToStore& round) {
    bool unchanged = true;
    try {
        if (round.index == m_count) {
            TZiehungsDatei file;
            file.Oeffnen(m_path);
            unchanged = file.recordCount() == m_count;
            if (unchanged)
                file.Append(round.record);
            file.Schliessen();
        } else {
            ChangeDrawFile(m_path, [&](std::vector<TZiehung>& draws) {
                unchanged = static_cast<std::int64_t>(draws.size()) == m_count;
                if (unchanged)
                    draws.insert(draws.begin() + round.index, round.record);
                return unchanged;
            });
        }
    } catch (const IoError& e) {
        if (e.error().kind != ErrorKind::ChangedMeanwhile)
            throw;
        return false;
    }
    if (!unchanged)
        return false;
    ++m_count;
    m_written.push_back(round.record);
    return true;
}

void UpdateRun::fail(const std::string& why, bool notADrawService) {
    m_failed = true;
    note(why);
    if (notADrawService && !m_answeredAsDrawService)
        note(FillIn(StatusText(m_form, kUpdateNotADrawService), {m_address}));
}

// The run ends with a result in the first panel, and whatever went wrong in one message box that
// also says how many draws were stored.
void UpdateRun::finish(bool reachedToday) {
    const std::vector<TZiehung>& stored = m_written;
    const std::string count = std::to_string(stored.size());
    if (reachedToday && stored.empty())
        m_form.StatusBar1[0] = StatusText(m_form, kUpdateCurrent);
    else if (reachedToday)
        m_form.StatusBar1[0] =
            FillIn(StatusText(m_form, kUpdateNewDraws), {count, FormatDate(stored.back().Datum)});
    else if (!m_failed)
        m_form.StatusBar1[0] = FillIn(StatusText(m_form, kUpdateStopped), {count});
    // Which days were left out matters only where a draw service answered.
    if (!m_answeredAsDrawService)
        m_dateList.notAskedFrom = m_dateList.notAskedTo = std::nullopt;
    if (m_dateList.notAskedFrom)
        m_form.StatusBar1[1] = FillIn(StatusText(m_form, kUpdateOnlyDrawDays),
                                      {FormatDate(*m_dateList.notAskedFrom),
                                       FormatDate(*m_dateList.notAskedTo), m_dateList.problem});
    if (m_notes.empty())
        return;
    std::string text;
    for (const std::string& line : m_notes)
        text += line + "\n";
    text += FillIn(StatusText(m_form, kUpdateStoredCount), {count});
    m_form.platform.showMessage(text);
}

}  // namespace

std::string DrawRequestPath(double date) {
    const CivilDate day = CivilFromDate(date);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", day.year, day.month, day.day);
    return kDrawPath + std::string(digits);
}

UpdateResult FetchNewDraws(TForm1& form) {
    if (!form["Aktualisieren1"].enabled)
        return {UpdateOutcome::AlreadyRunning, {}, {}};
    std::string address;
    try {
        address = ServiceAddress(form);
    } catch (const ConversionError& e) {
        form.platform.showMessage(ErrorText(form, e.error()));
        return {};
    }
    if (address.empty()) {
        form.StatusBar1[0] = StatusText(form, "Kein Aktualisierungsserver eingestellt");
        return {UpdateOutcome::NoService, {}, {}};
    }
    RunningUpdate running(form);
    UpdateRun run(form, form.DatabasePath(), address);
    run.run();
    return {UpdateOutcome::Ran, run.stored(), run.dateList()};
}

}  // namespace zw
