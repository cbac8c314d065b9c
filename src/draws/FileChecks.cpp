#include "draws/FileChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "draws/FileLayer.h"
#include "draws/IoError.h"

namespace zw {

void RequireRegularFile(const std::string& path, const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return;
    if (S_ISDIR(st.st_mode))
        throw IoError(ErrorValue(ErrorKind::IsFolder, {path}));
    throw IoError(ErrorValue(ErrorKind::NotRegularFile, {path}));
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just after.
    const int fd = Files().open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        throwIoError(path);
    std::string content;
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            throwIoError(path);
        RequireRegularFile(path, st);
        if (static_cast<unsigned long long>(st.st_size) > maxBytes)
            throw IoError(ErrorValue(ErrorKind::FileTooBig, {path, std::to_string(maxBytes)}));
        // Read to the end rather than to the size stat gave: files of /proc say 0 and have more,
        // and a file may grow while it is read.
        content.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == content.size()) {
                if (content.size() > maxBytes)
                    throw IoError(
                        ErrorValue(ErrorKind::FileTooBig, {path, std::to_string(maxBytes)}));
                content.resize(content.size() * 2 + 4096);
            }
            const ssize_t n = Files().pread(fd, content.data() + done, content.size() - done,
                                            static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwIoError(path);
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        if (done > maxBytes)
            throw IoError(ErrorValue(ErrorKind::FileTooBig, {path, std::to_string(maxBytes)}));
        content.resize(done);
    } catch (...) {
        Files().close(fd);
        throw;
    }
    Files().close(fd);
    return content;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string WriteTarget(const std::string& path) {
    std::string target = path;
    // Follows a chain of links; a loop ends in the error of the last lstat or in the count.
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return target;  // a new file (or a link to one that is not there yet)
            throwIoError(path);
        }
        if (S_ISLNK(st.st_mode)) {
            if (hops >= 32)
                throwIoError(path, ELOOP);
            char buffer[PATH_MAX];
            const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
            if (n < 0)
                throwIoError(path);
            const std::string link(buffer, static_cast<std::size_t>(n));
            target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
            continue;
        }
        RequireRegularFile(path, st);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(target.c_str(), W_OK) != 0)
            throw IoError(ErrorValue(ErrorKind::FileReadOnly, {path}));
        return target;
    }
}

}  // namespace zw
