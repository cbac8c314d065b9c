#pragma once
// A fast reading of the whole draw file: one read call, kept while the file is unchanged. Before
// each use the snapshot is checked against the file's size, modification time and inode and
// against this process's own writes, so it can never be stale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draws/Ziehung.h"

namespace zw {

struct DrawSnapshot {
    std::vector<TZiehung> draws;
    // Per draw: bit n set when main number n (1..63) was drawn; bonus bit kept apart.
    std::vector<std::uint64_t> mainMasks;
    std::vector<std::uint64_t> bonusMasks;
};

// The complete 32-byte records in the bytes of a draw file; a shorter fragment at the end is none.
std::vector<TZiehung> DrawsFromBytes(const std::uint8_t* bytes, std::size_t size);

// Reads every complete record of the file in file order (IoError when it cannot be read).
std::vector<TZiehung> ReadAllDraws(const std::string& path);

// The current snapshot of the file at path; rereads only when the file changed.
std::shared_ptr<const DrawSnapshot> CurrentDraws(const std::string& path);

std::uint64_t NumberMask(const std::uint8_t* numbers, int count);

}  // namespace zw
