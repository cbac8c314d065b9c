#pragma once
// Which controls and fields the settings keep, and how start-up reads and shutdown writes them.
#include <array>

#include "core/Form1.h"
#include "ui/SettingsStore.h"

namespace zw {

// Check boxes kept as "Chekcbox<N>" (the stored name keeps its historic spelling).
extern const std::array<int, 34> kStoredCheckBoxes;
// Up-downs kept as "UpDown<N>".
extern const std::array<int, 20> kStoredUpDowns;

// Designed addresses of the web links; the settings may replace them.
struct LinkAddresses {
    std::string programPage = "https://www.brisko.de/ziehwerk";
    std::string partnerPage = "https://www.brisko.de/partner";
};

// Start-up steps 4 and 5: check boxes, window size, language number, up-downs, tip fields.
void ReadSettingsBeforeLanguage(TForm1& form, const SettingsStore& store);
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
        // The rest of the group keeps its designed state.
    }
}

}  // namespace zw
