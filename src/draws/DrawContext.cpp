/*
 * Chooses the DrawContext that every file access uses and forwards the global accessors to it. A
 * ScopedDrawContext sets the atomic pointer and restores the one it replaced, so scopes nest and
 * must end in reverse order. With no scope in force, a function-local static context serves.
 */
#include "draws/DrawContext.h"

#include <atomic>

namespace zw {

namespace {

// Atomic so that threads which read it while a test's scope begins or ends see one or the other.
std::atomic<DrawContext*> g_inForce{nullptr};

DrawContext& processContext() {
    // Created on first use, not at program start.
    static DrawContext context;
    return context;
}

}  // namespace

DrawContext::DrawContext() : m_files(&m_real) {}

DrawContext::DrawContext(FileLayer& layer) : m_files(&layer) {}

DrawContext& CurrentDrawContext() {
    if (DrawContext* context = g_inForce.load())
        return *context;
    return processContext();
}

FileLayer& Files() {
    return CurrentDrawContext().files();
}

FileLockTable& LockTableInForce() {
    return CurrentDrawContext().locks;
}

std::chrono::milliseconds LockWaitInForce() {
    return CurrentDrawContext().lockWait;
}

std::shared_ptr<const DrawSnapshot> CurrentDraws(const std::string& path) {
    return CurrentDrawContext().draws.Current(path);
}

void SetDayNames(const DayNames& names) {
    CurrentDrawContext().dayNames = names;
}

const DayNames& CurrentDayNames() {
    return CurrentDrawContext().dayNames;
}

// Remembers the pointer it replaces, which may be null.
ScopedDrawContext::ScopedDrawContext(DrawContext& context) : m_previous(g_inForce.load()) {
    g_inForce = &context;
}

ScopedDrawContext::~ScopedDrawContext() {
    g_inForce = m_previous;
}

}  // namespace zw
