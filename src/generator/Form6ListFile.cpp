// The number-selection dialog's list files ("wkz"): 59 lines, one per number, CR LF. A line holds
// the weight of a ticked box and is empty for a clear box.
#include <cstdio>
#include <string>

#include "draws/Dates.h"
#include "draws/ListFile.h"
#include "draws/TextFile.h"
#include "generator/Form6.h"

namespace zw {

namespace {

FileDialogRequest listFileRequest(TForm1& owner) {
    const CivilDate today = CivilFromDate(owner.platform.today());
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d.wkz", today.year, today.month, today.day);
    FileDialogRequest request;
    request.filter = "Werteliste (*.wkz)";
    request.defaultExtension = "wkz";
    request.proposedName = name;
    return request;
}

}  // namespace

void TForm6::SpeedButton1Click() {
    const auto path = owner.platform.saveFileDialog(listFileRequest(owner));
    if (!path)
        return;
    std::string content;
    for (int n = 1; n <= kNumbers; ++n) {
        if (Ticked(n)) {
            if (Weight(n).empty())
                SetWeight(n, "1");
            content += Weight(n);
        }
        content += "\r\n";
    }
    WriteFileAtomically(*path, content);
}

void TForm6::SpeedButton2Click() {
    const auto path = owner.platform.openFileDialog(listFileRequest(owner));
    if (!path)
        return;
    const auto entries = ReadListFileLines(ReadTextLines(*path));
    for (int n = 1; n <= kNumbers; ++n) {
        const ListFileEntry& entry = entries[static_cast<std::size_t>(n - 1)];
        SetTicked(n, entry.ticked);
        SetWeight(n, entry.weight);
    }
}

}  // namespace zw
