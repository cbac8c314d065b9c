#include "draws/DrawSnapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "draws/ZiehungsDatei.h"

namespace zw {

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    std::uint64_t generation = 0;

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               generation == o.generation;
    }
};

FileIdentity identityOf(const struct stat& st) {
    FileIdentity id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modified = st.st_mtim;
    id.generation = drawFileWriteGeneration();
    return id;
}

std::vector<TZiehung> parseRecords(const std::string& bytes) {
    return DrawsFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

std::vector<TZiehung> DrawsFromBytes(const std::uint8_t* bytes, std::size_t size) {
    std::vector<TZiehung> draws;
    draws.reserve(size / TZiehung::kSize);
    for (std::size_t offset = 0; offset + TZiehung::kSize <= size; offset += TZiehung::kSize)
        draws.push_back(TZiehung::fromBytes(bytes + offset));
    return draws;
}

std::uint64_t NumberMask(const std::uint8_t* numbers, int count) {
    std::uint64_t mask = 0;
    for (int i = 0; i < count; ++i)
        if (numbers[i] < 64)
            mask |= std::uint64_t{1} << numbers[i];
    return mask;
}

std::vector<TZiehung> ReadAllDraws(const std::string& path) {
    constexpr std::size_t kMaxBytes = kMaxDrawRecords * TZiehung::kSize + TZiehung::kSize - 1;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) > kMaxBytes)
        throw IoError(TooManyRecordsError(path));
    return parseRecords(ReadWholeFile(path, kMaxBytes));
}

std::shared_ptr<const DrawSnapshot> CurrentDraws(const std::string& path) {
    static std::mutex mutex;
    static std::string cachedPath;
    static FileIdentity cachedIdentity;
    static std::shared_ptr<const DrawSnapshot> cached;

    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throwIoError(path);
    const FileIdentity identity = identityOf(st);

    std::lock_guard lock(mutex);
    if (cached && cachedPath == path && cachedIdentity == identity)
        return cached;

    auto snapshot = std::make_shared<DrawSnapshot>();
    snapshot->draws = ReadAllDraws(path);
    snapshot->mainMasks.reserve(snapshot->draws.size());
    snapshot->bonusMasks.reserve(snapshot->draws.size());
    for (const TZiehung& z : snapshot->draws) {
        snapshot->mainMasks.push_back(NumberMask(z.Zahlen.data(), 6));
        snapshot->bonusMasks.push_back(NumberMask(z.Zahlen.data() + 6, 1));
    }
    cachedPath = path;
    cachedIdentity = identity;
    cached = snapshot;
    return cached;
}

}  // namespace zw
