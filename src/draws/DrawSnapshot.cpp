#include "draws/DrawSnapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "draws/ZiehungsDatei.h"

namespace zw {

namespace {

DrawSnapshotCache::FileIdentity identityOf(const struct stat& st) {
    DrawSnapshotCache::FileIdentity id;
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

namespace {

std::string readDrawBytes(const std::string& path) {
    constexpr std::size_t kMaxBytes = kMaxDrawRecords * TZiehung::kSize + TZiehung::kSize - 1;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) > kMaxBytes)
        throw IoError(TooManyRecordsError(path));
    return ReadWholeFile(path, kMaxBytes);
}

}  // namespace

std::vector<TZiehung> ReadAllDraws(const std::string& path) {
    return parseRecords(readDrawBytes(path));
}

std::shared_ptr<const DrawSnapshot> DrawSnapshotCache::Current(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throwIoError(path);
    const FileIdentity identity = identityOf(st);

    std::lock_guard lock(m_mutex);
    if (m_snapshot && m_path == path && m_identity == identity)
        return m_snapshot;

    auto snapshot = std::make_shared<DrawSnapshot>();
    const std::string bytes = readDrawBytes(path);
    snapshot->draws = parseRecords(bytes);
    snapshot->partialBytes = bytes.size() % TZiehung::kSize;
    snapshot->mainMasks.reserve(snapshot->draws.size());
    snapshot->bonusMasks.reserve(snapshot->draws.size());
    for (const TZiehung& z : snapshot->draws) {
        snapshot->mainMasks.push_back(NumberMask(z.Zahlen.data(), 6));
        snapshot->bonusMasks.push_back(NumberMask(z.Zahlen.data() + 6, 1));
    }
    m_path = path;
    m_identity = identity;
    m_snapshot = snapshot;
    return m_snapshot;
}

}  // namespace zw
