#pragma once
// How start-up reads and shutdown writes the settings of SettingsTable(), with the rules that
// keep the values sensible.
#include "form/Form1.h"
#include "ui/SettingsStore.h"
#include "ui/SettingsTable.h"

namespace zw {

// Start-up steps 4 and 5: check boxes, window size, language number, up-downs, tip fields.
void ReadSettingsBeforeLanguage(TForm1& form, const SettingsStore& store, LinkAddresses& links);
// Start-up steps 7 to 13: ticket number, fees, proxy, update service, start date, budget.
void ReadSettingsAfterLanguage(TForm1& form, const SettingsStore& store, LinkAddresses& links);
// Shutdown: every value, every time.
void WriteSettings(TForm1& form, SettingsStore& store, const LinkAddresses& links);

// A group of reads that stops at the first value of the wrong kind.
template <typename Reads>
void ReadGroup(Reads reads) {
    try {
        reads();
    } catch (const SettingReadFailed&) {
        // The rest of the group keeps its default state.
    }
}

}  // namespace zw
