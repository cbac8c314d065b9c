#include "draws/DrawFileChange.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "draws/DrawSnapshot.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/OldDatabase.h"
#include "draws/ReplacementFile.h"
#include "draws/ZiehungsDatei.h"

namespace zw {

void ChangeDrawFile(const std::string& path,
                    const std::function<bool(std::vector<TZiehung>&)>& change) {
    FileLock lock(path);
    std::vector<TZiehung> draws;
    struct stat st {};
    const bool missing = ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
    if (!missing)
        draws = ReadAllDraws(path);
    if (!change(draws))
        return;
    if (!missing && st.st_size % static_cast<off_t>(TZiehung::kSize) != 0)
        throw IoError(PartialRecordRefusal(
            path, static_cast<std::size_t>(st.st_size % static_cast<off_t>(TZiehung::kSize))));
    if (missing) {
        const std::filesystem::path file(path);
        if (file.filename() == "ZahlenUK.dat" &&
            AltdateiWartet(file.parent_path().empty() ? std::string()
                                                      : file.parent_path().string() + "/"))
            throw IoError(ErrorValue(ErrorKind::OldDatabaseWaits, {path}));
    }
    WriteDrawFile(path, draws);
}

void CreateDrawFileIfMissing(const std::string& path) {
    ChangeDrawFile(path, [&](std::vector<TZiehung>&) {
        struct stat st {};
        return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
    });
}

}  // namespace zw
