#include "draws/DrawFileWrite.h"

#include "draws/DrawSnapshot.h"
#include "draws/FileLock.h"
#include "draws/IoError.h"
#include "draws/ReplacementFile.h"
#include "draws/ZiehungsDatei.h"

namespace zw {

void WriteDrawFile(const std::string& path, const std::vector<TZiehung>& draws) {
    if (static_cast<std::int64_t>(draws.size()) > kMaxDrawRecords)
        throw IoError(TooManyRecordsError(path));
    std::string bytes(draws.size() * TZiehung::kSize, '\0');
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i].toBytes(reinterpret_cast<std::uint8_t*>(bytes.data()) + i * TZiehung::kSize);
    FileLock lock(path);  // taken already by ChangeDrawFile; here for direct callers
    ReplacementFile file(path);
    file.write(bytes);
    file.commit();
    noteDrawFileWritten();
}

}  // namespace zw
