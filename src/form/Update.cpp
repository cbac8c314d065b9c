#include "form/Update.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "draws/Dates.h"
#include "draws/DrawFileChange.h"
#include "draws/IoError.h"
#include "draws/UpdateReply.h"
#include "draws/ZiehungsDatei.h"
#include "form/DrawView.h"
#include "form/ServiceRequest.h"
#include "form/StatusTexts.h"

namespace zw {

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

// The end of the database the update appends to: its last record (none when empty) and how
// many records it holds.
struct StoredEnd {
    std::optional<TZiehung> last;
    std::int64_t count = 0;
};

// Creates a missing database.
StoredEnd storedEnd(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        CreateDrawFileIfMissing(path);
        return {};
    }
    TZiehungsDatei file;
    file.Oeffnen(path);
    StoredEnd end;
    end.count = file.recordCount();
    if (end.count > 0) {
        file.seek(end.count - 1);
        end.last.emplace();
        file.Lesen(*end.last);
    }
    file.Schliessen();
    return end;
}

void appendDraw(const std::string& path, const TZiehung& draw, std::int64_t& count) {
    // Opened for each draw, and refused when the file no longer ends where this update left it
    // (another program or the window changed it between two requests): the draw could come twice
    // or out of date order.
    TZiehungsDatei file;
    file.Oeffnen(path);
    if (file.recordCount() != count)
        throw IoError(ChangedMeanwhileMessage(path));
    file.Append(draw);
    file.Schliessen();
    ++count;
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

}  // namespace

std::string DrawRequestPath(double date) {
    const CivilDate day = CivilFromDate(date);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", day.year, day.month, day.day);
    return kDrawPath + std::string(digits);
}

UpdateOutcome FetchNewDraws(TForm1& form) {
    if (!form["Aktualisieren1"].enabled)
        return UpdateOutcome::AlreadyRunning;
    if (ServiceAddress(form).empty()) {
        form.StatusBar1[0] = StatusText(form, "Kein Aktualisierungsserver eingestellt");
        return UpdateOutcome::NoService;
    }

    RunningUpdate running(form);
    Platform& platform = form.platform;
    Control& stop = form["SpeedButton8"];
    Control& picker = form["DateTimePicker1"];
    const std::string path = form.DatabasePath();

    StoredEnd stored = storedEnd(path);
    const std::optional<TZiehung>& last = stored.last;
    if (last && !(std::isfinite(last->Datum) && last->Datum < kLatestDate)) {
        platform.showMessage(
            FillIn(StatusText(form, "%1: die letzte Ziehung hat kein gültiges Datum"), {path}));
        return UpdateOutcome::Ran;
    }
    if (last && last->Datum > 0)
        picker.date = last->Datum;
    picker.date = NaechsterZiehungstag(picker.date);

    const double today = platform.today();
    // A start on a day that is no draw day would otherwise ask for the same date forever.
    std::set<double> requested;
    for (;;) {
        // Between two requests the window reacts, so a click on the stop button lands here.
        platform.processEvents();
        const double date = picker.date;
        if (date > today || !stop.visible || !requested.insert(date).second)
            break;

        HttpRequest request;
        try {
            request = ServiceRequest(form, DrawRequestPath(date)).value();
        } catch (const ConversionError& e) {
            platform.showMessage(e.what());
            return UpdateOutcome::Ran;
        }
        request.cancelled = [&stop] { return !stop.visible; };
        form.StatusBar1[0] = StatusText(form, "Loading");
        const HttpResponse response = platform.httpGet(request);
        if (!response.transportOk) {
            form.StatusBar1[0] = FillIn(StatusText(form, "Failed : %1"), {response.error});
            // A request given up because the user stopped the run needs no message box.
            if (stop.visible)
                platform.showMessage(response.error);
            return UpdateOutcome::Ran;
        }
        showReplyStatus(form, response, date);

        if (response.status == 200) {
            for (const std::string_view line : ReplyLines(response.body)) {
                const ReplyLine read = ParseReplyLine(line);
                if (!read.draw) {
                    platform.showMessage(read.unreadable);
                    return UpdateOutcome::Ran;
                }
                const TZiehung record = recordFor(*read.draw, date, last);
                appendDraw(path, record, stored.count);
                ShowDrawLabels(form, record, kBlanksAfterDatePositioning);
            }
        }
        picker.date = NaechsterZiehungstag(date);
    }
    return UpdateOutcome::Ran;
}

}  // namespace zw
