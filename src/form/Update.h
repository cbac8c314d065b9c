#pragma once
// The database update from the configured service ("UpdateServer" on "Internet-Optionen"): one
// request per missing draw date, each draw appended as soon as its line is read.
#include "draws/Dates.h"
#include "form/Form1.h"

namespace zw {

// What the last update did; the positioning that follows it depends on whether it ran.
enum class UpdateOutcome {
    NoService,       // no service set: nothing requested, the first status panel says so
    AlreadyRunning,  // started again from the event loop of a running update: ignored
    Ran,             // ran to its end, was stopped, or ended at a failure it has shown
};

// Steps 1 to 7 of the update: asks the service for every draw date after the last stored draw
// up to today, appends the draws of its replies and shows each one. A failed request, a line
// that cannot be read or a bad proxy port ends it with a message box. I/O errors of the database
// end it too and are thrown on after the buttons are restored.
UpdateOutcome FetchNewDraws(TForm1& form);

// The path and query of the request for one draw date.
std::string DrawRequestPath(double date);

}  // namespace zw
