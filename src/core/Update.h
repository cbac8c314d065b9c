#pragma once
#include "core/Form1.h"

namespace zw {

// The database update from the configured service ("UpdateServer" on "Internet-Optionen").
// With no service configured it sends nothing and says so in the first status panel.
void ZiehwerkClick(TForm1& form);

}  // namespace zw
