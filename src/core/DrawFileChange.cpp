/*
 * Makes changes to the binary draw file under its lock. The file is read (or starts as an empty
 * list if missing), passed to a callback, and rewritten in full through a replacement file only
 * when the callback returns true.
 */
#include "core/DrawFileChange.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "core/DrawSnapshot.h"
#include "core/FileLock.h"
#include "core/IoError.h"
#include "core/OldDatabase.h"
#include "core/ReplacementFile.h"
#include "core/ZiehungsDatei.h"

namespace zw {

void ChangeDrawFile(const std::string& path,
                    const std::function<bool(std::vector<TZiehung>&)>& change) {
    FileLock lock(path);
    std::vector<TZiehung> draws;
    struct stat st {};
    // Only ENOENT counts as missing; any other stat failure is left for ReadAllDraws.
    const bool missing = ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
    if (!missing)
        draws = ReadAllDraws(path);
    if (!change(draws))
        return;
    if (missing) {
        const std::filesystem::path file(path);
        // KonvertiereAltdatei converts only when ZahlenUK.dat is absent, so creating one now would
        // block a pending conversion.
        if (file.filename() == "ZahlenUK.dat" &&
            AltdateiWartet(file.parent_path().empty() ? std::string()
                                                      : file.parent_path().string() + "/"))
            throw IoError(path +
                          ": nicht angelegt, denn die alte Ziehungsdatei \"Zahlen.dat\" wird "
                          "beim nächsten Start umgewandelt; es wurde nichts geschrieben.");
    }
    WriteDrawFile(path, draws);
}

void CreateDrawFileIfMissing(const std::string& path) {
    ChangeDrawFile(path, [&](std::vector<TZiehung>&) {
        struct stat st {};
        // Checked again under the lock, so the file is written only if it is still missing.
        return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
    });
}

void WriteDrawFile(const std::string& path, const std::vector<TZiehung>& draws) {
    // Over kMaxDrawRecords nothing is written.
    if (static_cast<std::int64_t>(draws.size()) > kMaxDrawRecords)
        throw IoError(TooManyRecordsMessage(path));
    // One fixed block of TZiehung::kSize bytes per record, in list order.
    std::string bytes(draws.size() * TZiehung::kSize, '\0');
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i].toBytes(reinterpret_cast<std::uint8_t*>(bytes.data()) + i * TZiehung::kSize);
    FileLock lock(path);  // taken already by ChangeDrawFile; here for direct callers
    ReplacementFile file(path);
    file.write(bytes);
    file.commit();
    noteOwnDrawFileWrite(path);
}

}  // namespace zw
