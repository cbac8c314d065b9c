#include "draws/OldDatabase.h"

#include <sys/stat.h>

#include <cerrno>

#include "draws/DrawFileWrite.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/ZiehungsDatei.h"

namespace zw {

namespace {

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool AltdateiWartet(const std::string& home) {
    return !present(home + "ZahlenUK.dat") && present(home + "Zahlen.dat");
}

bool KonvertiereAltdatei(const std::string& home) {
    const std::string target = home + "ZahlenUK.dat";
    const std::string old = home + "Zahlen.dat";
    if (!AltdateiWartet(home))
        return false;
    try {
        // Two programs starting at once convert only once.
        FileLock lock(target);
        if (!AltdateiWartet(home))
            return false;
        TZiehungsDatei source(TZiehung::kOldSize);
        source.Oeffnen(old);
        std::vector<TZiehung> draws;
        draws.reserve(static_cast<std::size_t>(source.recordCount()));
        TZiehung record;
        while (!source.Ende()) {
            source.Lesen(record);
            draws.push_back(record);
        }
        source.Schliessen();
        // Written under a unique name and renamed: a failure leaves no "ZahlenUK.dat".
        WriteDrawFile(target, draws);
        return true;
    } catch (const IoError& e) {
        throw IoError(ErrorValue(ErrorKind::OldDatabaseNotConverted, {}, {e.error()}));
    }
}

}  // namespace zw
