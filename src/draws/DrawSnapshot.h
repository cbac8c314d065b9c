#pragma once
// A fast reading of the whole draw file: one read call, kept while the file is unchanged. Before
// each use the snapshot is checked against the file's size, modification time and inode and
// against this process's own writes, so it can never be stale.
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "draws/Ziehung.h"

namespace zw {

struct DrawSnapshot {
    std::vector<TZiehung> draws;
    // Per draw: bit n set when main number n (1..63) was drawn; bonus bit kept apart.
    std::vector<std::uint64_t> mainMasks;
    std::vector<std::uint64_t> bonusMasks;
    // Bytes past the last whole record: a file cut inside a record (DrawDamage.h).
    std::size_t partialBytes = 0;
};

// The complete 32-byte records in the bytes of a draw file; a shorter fragment at the end is none.
std::vector<TZiehung> DrawsFromBytes(const std::uint8_t* bytes, std::size_t size);

// Reads every complete record of the file in file order (IoError when it cannot be read).
std::vector<TZiehung> ReadAllDraws(const std::string& path);

// The last snapshot read, for one file at a time; kept by the program's DrawContext.
class DrawSnapshotCache {
public:
    // The current snapshot of the file at path; rereads only when the file changed.
    std::shared_ptr<const DrawSnapshot> Current(const std::string& path);

    // What tells a changed file from the one read: where it is, its size and time, and how many
    // writes this process had made to draw files.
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

private:
    std::mutex m_mutex;
    std::string m_path;
    FileIdentity m_identity;
    std::shared_ptr<const DrawSnapshot> m_snapshot;
};

// The current snapshot of the file at path in the cache of the context in force.
std::shared_ptr<const DrawSnapshot> CurrentDraws(const std::string& path);

std::uint64_t NumberMask(const std::uint8_t* numbers, int count);

}  // namespace zw
