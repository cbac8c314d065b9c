#pragma once
// Makes a read-modify-write of a file exclusive between programs: the window, the command line
// and a second window each lock "<file>.lock" beside the file before they read what they will
// change, and keep the lock until the new file is in place.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ErrorValue.h"

namespace zw {

// The locks this process holds, by lock file path: threads of one program wait for each other
// here, programs wait for each other at the lock file.
struct FileLockTable {
    struct Held {
        int fd = -1;
        std::thread::id owner;
        int depth = 0;
    };
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Held> held;
};

class FileLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // Waits up to `wait` for the lock of path (of the file a link at path points to), then throws
    // IoError saying that another program is changing the file. Within one thread the lock may
    // be taken again while held (nested operations); other threads wait like other programs.
    // The lock is held in the table of the context in force (draws/DrawContext.h); FileLock(path)
    // waits as long as that context says.
    explicit FileLock(const std::string& path);
    FileLock(const std::string& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The error when the wait is over.
    static ErrorValue BusyError(const std::string& path);

private:
    std::string m_key;
    FileLockTable* m_table;
};

// The table and the wait of the context in force.
FileLockTable& LockTableInForce();
std::chrono::milliseconds LockWaitInForce();

}  // namespace zw
