#pragma once
// A file layer that fails like a real disk can: a write that stops after some bytes (full disk),
// a rename that fails, a file that vanishes between its opening and its reading.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "draws/FileLayer.h"

namespace zw::test {

class FailingFileLayer : public FileLayer {
public:
    // Writes succeed for this many bytes in all, then fail with ENOSPC (negative: never).
    long long bytesUntilFull = -1;
    bool failRename = false;
    // The next existing file opened is removed at once, and reading it fails as on a network
    // file system whose file went away.
    bool vanishAfterOpen = false;
    // A folder that refuses new files, as a read-only folder does for any user but root.
    std::string readOnlyFolder;
    // Files renamed into place while bytes written to them were not yet flushed (fsync).
    std::vector<std::string> renamedUnflushed;

    // A folder the user may not write in: no new file can be made (EACCES).
    bool folderReadOnly = false;
    // A file the user may not read, as one without read permission is for any user but root.
    std::string unreadable;

    int open(const std::string& path, int flags, mode_t mode) override {
        const bool inReadOnlyFolder =
            folderReadOnly || (!readOnlyFolder.empty() && path.rfind(readOnlyFolder + "/", 0) == 0);
        if (inReadOnlyFolder && (flags & O_CREAT) != 0) {
            errno = EACCES;
            return -1;
        }
        if (!unreadable.empty() && path == unreadable && (flags & O_ACCMODE) != O_WRONLY) {
            errno = EACCES;
            return -1;
        }
        const int fd = FileLayer::open(path, flags, mode);
        if (fd >= 0)
            m_paths[fd] = path;
        if (fd >= 0 && vanishAfterOpen && (flags & O_CREAT) == 0) {
            ::unlink(path.c_str());
            m_vanished = fd;
            vanishAfterOpen = false;
        }
        return fd;
    }
    ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset) override {
        if (fd == m_vanished) {
            errno = ESTALE;
            return -1;
        }
        return FileLayer::pread(fd, buffer, size, offset);
    }
    ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override {
        m_unflushed.insert(m_paths[fd]);
        if (bytesUntilFull < 0)
            return FileLayer::pwrite(fd, data, size, offset);
        if (bytesUntilFull == 0) {
            errno = ENOSPC;
            return -1;
        }
        const auto allowed = static_cast<std::size_t>(bytesUntilFull) < size
                                 ? static_cast<std::size_t>(bytesUntilFull)
                                 : size;
        const ssize_t n = FileLayer::pwrite(fd, data, allowed, offset);
        if (n > 0)
            bytesUntilFull -= n;
        return n;
    }
    int fsync(int fd) override {
        const int result = FileLayer::fsync(fd);
        if (result == 0)
            m_unflushed.erase(m_paths[fd]);
        return result;
    }
    int rename(const std::string& from, const std::string& to) override {
        if (m_unflushed.count(from) != 0)
            renamedUnflushed.push_back(from);
        if (failRename) {
            errno = EIO;
            return -1;
        }
        return FileLayer::rename(from, to);
    }
    int access(const std::string& path, int mode) override {
        const std::string folder =
            path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
        if (!readOnlyFolder.empty() && (mode & W_OK) != 0 &&
            (folder == readOnlyFolder || folder.rfind(readOnlyFolder + "/", 0) == 0)) {
            errno = EACCES;
            return -1;
        }
        return FileLayer::access(path, mode);
    }
    int close(int fd) override {
        if (fd == m_vanished)
            m_vanished = -1;
        m_paths.erase(fd);
        return FileLayer::close(fd);
    }

private:
    int m_vanished = -1;
    std::map<int, std::string> m_paths;  // the path each open descriptor was opened with
    std::set<std::string> m_unflushed;
};

}  // namespace zw::test
