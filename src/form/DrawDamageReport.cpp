#include "form/DrawDamageReport.h"

#include <sys/stat.h>

#include "draws/DrawDamage.h"
#include "draws/DrawSnapshot.h"
#include "form/StatusTexts.h"

namespace zw {

void MeldeBeschaedigteDatensaetze(TForm1& form) {
    const std::string path = form.DatabasePath();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return;  // the positioning says that the database is missing
    const auto snapshot = CurrentDraws(path);
    const auto damaged = DamagedRecords(snapshot->draws, snapshot->partialBytes);
    if (damaged.empty())
        return;
    form.platform.showMessage(
        ErrorText(form, ErrorValue(ErrorKind::DamagedAtStart,
                                   {path, std::to_string(damaged.size())}, {DamageList(damaged)})));
}

}  // namespace zw
