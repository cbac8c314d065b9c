#pragma once
// The database update from the configured service ("UpdateServer" on "Internet-Optionen"): one
// request per missing draw date, each night stored as soon as its reply is read.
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

// What the last update did; the positioning that follows it depends on whether it ran.
enum class UpdateOutcome {
    NoService,       // no service set: nothing requested, the first status panel says so
    AlreadyRunning,  // started again from the event loop of a running update: ignored
    Ran,             // ran to its end, was stopped, or ended at a failure it has shown
};

// Asks the service for every draw date from the draw day after the newest stored date up to
// today (from the first draw of the game on an empty database; the newest night again when it is
// a night of two rounds with one stored), and stores the rounds of each reply, night by night
// (DrawNights.h), showing each one. A reply is taken or refused as a whole. A failed request, a
// status other than 200 or 500, an empty or unreadable reply, or a reply with more rounds than a
// night holds ends the run at that date, so the next run asks for it again; what went wrong is
// shown once at the end in a message box that says how many draws were stored. The first panel
// ends with the result ("n neue Ziehungen, die neueste vom ...", "Die Datenbank ist aktuell").
// The result holds the records this run wrote, in order. I/O errors of the database are thrown on
// after the buttons are restored.
struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::Ran;
    std::vector<TZiehung> stored;
};
UpdateResult FetchNewDraws(TForm1& form);

// The path and query of the request for one draw date.
std::string DrawRequestPath(double date);

}  // namespace zw
