#pragma once
// Record access to the draw database file. One object serves one open file; several objects may
// read the same file at once. Every failing access throws IoError naming the file.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Ziehung.h"

namespace zw {

class TZiehungsDatei {
public:
    explicit TZiehungsDatei(std::size_t recordSize = TZiehung::kSize);
    ~TZiehungsDatei();
    TZiehungsDatei(const TZiehungsDatei&) = delete;
    TZiehungsDatei& operator=(const TZiehungsDatei&) = delete;

    void Oeffnen(const std::string& path);  // existing file, position 0
    void Anlegen(const std::string& path);  // created or truncated, position 0
    bool Ende() const;                      // position at or after the last complete record
    void Lesen(TZiehung& out);
    void Schreiben(const TZiehung& record);
    void Schliessen();
    // Appends one whole record after the last complete one and writes it through at once. When
    // the write fails the file is cut back to its former records, so no part of a record stays.
    void Anhaengen(const TZiehung& record);

    // Puts the complete, closed copy in the place of target in one atomic rename. On failure the
    // target is left as it was, the copy keeps its name, and IoError says why.
    static void Ersetzen(const std::string& copy, const std::string& target);

    std::int64_t recordCount() const { return m_count; }
    std::int64_t position() const { return m_position; }
    void seek(std::int64_t record) { m_position = record; }

private:
    void requireOpen() const;

    std::size_t m_recordSize;
    std::FILE* m_file = nullptr;
    std::string m_path;
    std::int64_t m_position = 0;
    std::int64_t m_count = 0;
    bool m_writable = false;
    bool m_dirty = false;
};

// Increases with every write this process makes to any draw file, so cached readings can tell
// that they are stale even when the file's size and time did not visibly change.
std::uint64_t drawFileWriteGeneration();
void noteDrawFileWritten();

}  // namespace zw
