#pragma once
// Which controls and fields the settings keep, and how start-up reads and shutdown writes them.
#include <array>

#include "draws/SettingsStore.h"
#include "form/Form1.h"

namespace zw {

// Check boxes kept as "Chekcbox<N>" (the stored name keeps its historic spelling).
extern const std::array<int, 34> kStoredCheckBoxes;
// Up-downs kept as "UpDown<N>".
extern const std::array<int, 20> kStoredUpDowns;

// Default addresses of the web links; the settings may replace them.
struct LinkAddresses {
    std::string programPage = "https://www.brisko.de/ziehwerk";
    std::string partnerPage = "https://www.brisko.de/partner";
    // The product's web domain in the header of the text sheet; empty means the default.
    std::string webDomain = "www.brisko.de";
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
        // The rest of the group keeps its default state.
    }
}

}  // namespace zw
