#pragma once
// The system calls through which the program reads and writes its own files. Tests put a layer in
// between that fails a write after some bytes, a rename, or lets a file vanish after its opening,
// to show that every save leaves the old or the new file complete.
#include <sys/types.h>

#include <string>

namespace zw {

class FileLayer {
public:
    virtual ~FileLayer() = default;
    virtual int open(const std::string& path, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset);
    virtual ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset);
    virtual int fsync(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int close(int fd);
    // Whether the process may use path so (access(2)); asked of folders before files go there.
    virtual int access(const std::string& path, int mode);
};

// The layer of the context in force (draws/DrawContext.h): the real one unless a test has put a
// context with its own in place.
FileLayer& Files();

}  // namespace zw
