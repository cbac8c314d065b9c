#pragma once
// What the program keeps while it runs for its work on files: the file layer that every read and
// write of its own files goes through, the table of the file locks it holds, the last reading of
// the draw file and what the history tests made of it, the day names of the chosen language, and
// how long a lock is awaited. The window, the command line and the update service each own one for
// their run and put it in force with ScopedDrawContext; a test makes its own to put a failing file
// layer, a short wait or fresh caches in place without touching anybody else's.
#include <chrono>
#include <memory>
#include <mutex>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "draws/FileLayer.h"
#include "draws/FileLock.h"

namespace zw {

// One reading a higher layer makes of a snapshot (the history tests' index of the draws), made
// again only for a new snapshot.
class SnapshotDerivedCache {
public:
    template <class T, class Make>
    std::shared_ptr<const T> Get(std::shared_ptr<const DrawSnapshot> snapshot, Make make) {
        std::lock_guard lock(m_mutex);
        if (!m_value || m_source != snapshot) {
            m_value = make(snapshot);
            m_source = std::move(snapshot);
        }
        return std::static_pointer_cast<const T>(m_value);
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<const DrawSnapshot> m_source;
    std::shared_ptr<const void> m_value;
};

class DrawContext {
public:
    // Reads and writes go to the real files.
    DrawContext();
    // Reads and writes go through layer, which must outlive the context.
    explicit DrawContext(FileLayer& layer);
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    FileLayer& files() const { return *m_files; }

    FileLockTable locks;
    // The wait of FileLock(path). Set before the context is put in force, not while in use.
    std::chrono::milliseconds lockWait = FileLock::kDefaultWait;
    DrawSnapshotCache draws;
    SnapshotDerivedCache historyIndex;
    // Changed by the language switch on the window's thread only.
    DayNames dayNames = DayNames::german();

private:
    FileLayer m_real;
    FileLayer* m_files;
};

// The context in force: the innermost ScopedDrawContext's, or, in a program that put none in
// force (the fuzzers, the benchmarks), one made for the process on first use.
DrawContext& CurrentDrawContext();

// Puts a context in force for the lifetime of this object. Done before the threads that use it
// start and undone after they end: in each program's main, in a test.
class ScopedDrawContext {
public:
    explicit ScopedDrawContext(DrawContext& context);
    ~ScopedDrawContext();
    ScopedDrawContext(const ScopedDrawContext&) = delete;
    ScopedDrawContext& operator=(const ScopedDrawContext&) = delete;

private:
    DrawContext* m_previous;
};

}  // namespace zw
