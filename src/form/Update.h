#pragma once
// The database update from the configured service ("UpdateServer" on "Internet-Optionen"): one
// request per missing draw date, each night stored as soon as its reply is read.
#include <optional>
#include <string>
#include <vector>

#include "draws/Dates.h"
#include "draws/Ziehung.h"
#include "form/Form1.h"

namespace zw {

// The update's own texts, in German; StatusText gives them in the player's language.
extern const char* const kUpdateCurrent;           // "Die Datenbank ist aktuell"
extern const char* const kUpdateNewDraws;          // "%1 neue Ziehungen, die neueste vom %2"
extern const char* const kUpdateStopped;           // "Aktualisierung abgebrochen; ..."
extern const char* const kUpdateStoredCount;       // "Diese Aktualisierung hat %1 neue ..."
extern const char* const kUpdateAnsweredWith;      // a status other than 200 or 500
extern const char* const kUpdateEmptyReply;        // a 200 without any line
extern const char* const kUpdateUnreadable;        // followed by the line
extern const char* const kUpdateTooManyRounds;     // more rounds than a night holds
extern const char* const kUpdateSameDrawTwice;     // one draw twice in a reply
extern const char* const kUpdateOtherNumbers;      // a stored night the service knows otherwise
extern const char* const kUpdateChangedMeanwhile;  // another program wrote the database
extern const char* const kUpdateNotADrawService;   // nothing came back as from a draw service
extern const char* const kUpdateNotOfItsGame;      // a number above the balls of that date's game
extern const char* const kUpdateOnlyDrawDays;      // no usable date list: what was not asked
extern const char* const kDateListNotOffered;      // why the date list is not used
extern const char* const kDateListTooLarge;
extern const char* const kDateListUnreadable;
extern const char* const kDateListEmpty;
extern const char* const kDateListAfterToday;

// What the last update did; the positioning that follows it depends on whether it ran.
enum class UpdateOutcome {
    NoService,       // no service set: nothing requested, the first status panel says so
    AlreadyRunning,  // started again from the event loop of a running update: ignored
    Ran,             // ran to its end, was stopped, or ended at a failure it has shown
};

// Asks the service first for the list of its draw dates (DrawDateList.h) and then for every
// listed night up to today that the database lacks or holds fewer rounds of (every listed night
// on an empty database), odd days and gaps included. A
// service without a usable list is asked for every Wednesday and Saturday from the draw day
// after the newest stored date up to today (from the first draw of the game on an empty
// database; the newest night again when it is a night of two rounds with one stored), and the
// second panel ends saying which days were not asked and why. The rounds of each reply are
// stored night by night (DrawNights.h) in date order, each shown as it is stored. A reply is taken
// or refused as a whole. A failed request, a status other than 200 or 500, an empty or unreadable
// reply, or a reply with more rounds than a night holds ends the run at that date, so the next run
// asks for it again; what went wrong is shown once at the end in a message box that says how many
// draws were stored. The first panel ends with the result ("n neue Ziehungen, die neueste vom ...",
// "Die Datenbank ist aktuell"). The result holds the records this run wrote, in order, also when a
// write failed or another program changed the database meanwhile (the message box then says so).
// I/O errors of reading the database at the start are thrown on after the buttons are restored.
struct DateListUse {
    bool used = false;                   // the service's list of draw dates was asked and used
    std::string problem;                 // otherwise why not, in the player's language
    std::optional<double> notAskedFrom;  // the days other than Wednesday and Saturday from..to
    std::optional<double> notAskedTo;    // were not asked (nothing when nothing was asked)
};
struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::Ran;
    std::vector<TZiehung> stored;
    DateListUse dateList;
};
UpdateResult FetchNewDraws(TForm1& form);

// The path and query of the request for one draw date.
std::string DrawRequestPath(double date);

}  // namespace zw
