#include "core/OldDatabase.h"

#include <filesystem>

#include "core/IoError.h"
#include "core/ZiehungsDatei.h"

namespace zw {

bool KonvertiereAltdatei(const std::string& home) {
    namespace fs = std::filesystem;
    const std::string target = home + "ZahlenUK.dat";
    const std::string old = home + "Zahlen.dat";
    std::error_code ec;
    if (fs::exists(target, ec) || !fs::exists(old, ec))
        return false;
    // Write under a temporary name and rename, so a failed conversion never leaves a partial
    // "ZahlenUK.dat" that would stop the next start from converting again.
    const std::string temporary = target + "~";
    try {
        TZiehungsDatei source(TZiehung::kOldSize);
        TZiehungsDatei copy;
        source.Oeffnen(old);
        copy.Anlegen(temporary);
        TZiehung record;
        while (!source.Ende()) {
            source.Lesen(record);
            copy.Schreiben(record);
        }
        source.Schliessen();
        copy.Schliessen();
        TZiehungsDatei::Ersetzen(temporary, target);
        return true;
    } catch (const IoError&) {
        fs::remove(temporary, ec);
        return false;
    }
}

}  // namespace zw
