#include "ui/PlayerFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "draws/FileChecks.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/OldDatabase.h"
#include "draws/ReplacementFile.h"
#include "draws/ZiehungsDatei.h"
#include "form/Form1.h"
#include "form/StatusTexts.h"

namespace zw {

namespace fs = std::filesystem;

namespace {

bool Refuse(TForm1& form, const std::string& translated, const std::string& detail) {
    form.platform.showMessage(FillIn(translated, {detail}));
    return false;
}

// The bundled database, copied whole: a failure leaves no database behind, so the next start
// tries again.
void CopyBundledDatabase(const std::string& bundled, const std::string& target) {
    FileLock lock(target);
    std::error_code ignored;
    if (fs::exists(target, ignored))
        return;  // another program made it meanwhile
    const std::string content =
        ReadWholeFile(bundled, static_cast<std::size_t>(kMaxDrawRecords) * TZiehung::kSize);
    ReplacementFile copy(target);
    copy.write(content);
    copy.commit();
}

}  // namespace

bool PreparePlayerFolder(TForm1& form, const std::string& bundledDatabase) {
    const std::string folder = form.Home;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return Refuse(
            form, StatusText(form, "Der Ordner für Ihre Dateien kann nicht angelegt werden: %1"),
            folder + " (" + ec.message() + ")");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Refuse(
            form, StatusText(form, "Der Ordner für Ihre Dateien kann nicht beschrieben werden: %1"),
            folder + " (" + std::strerror(errno) + ")");

    const std::string database = form.DatabasePath();
    if (fs::exists(database, ec) || AltdateiWartet(folder))
        return true;
    if (!fs::is_regular_file(bundledDatabase, ec))
        return Refuse(
            form,
            StatusText(form, "Ziehwerk ist unvollständig installiert, die Ziehungen fehlen: %1"),
            bundledDatabase);
    try {
        CopyBundledDatabase(bundledDatabase, database);
    } catch (const IoError& e) {
        return Refuse(form, StatusText(form, "Die Datenbank konnte nicht angelegt werden: %1"),
                      ErrorText(form, e.error()));
    }
    form.platform.showMessage(FillIn(
        StatusText(form, "Die Datenbank %1 wurde aus den mitgelieferten Ziehungen angelegt."),
        {database}));
    return true;
}

}  // namespace zw
