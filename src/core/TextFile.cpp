/*
 * Reads and writes whole files. ReadWholeFile reads a file through POSIX calls into one string,
 * and ReadTextLines splits that string into lines. WriteFileAtomically writes a sibling .tmp file,
 * forces it to disk and renames it over the target. Failures throw IoError.
 */
#include "core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/IoError.h"
#include "core/TextLines.h"

namespace zw {

std::string ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throwIoError(path);
    std::string content;
    struct stat st {};
    // An error is only recorded here so that the descriptor is closed once, below, before the
    // throw.
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw IoError(path + ": ist ein Ordner, keine Datei");
    } else {
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            // An interrupted read is retried; a read of 0 bytes means end of file.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                error = errno;
            if (got <= 0)
                break;
            content.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (error)
        throwIoError(path, error);
    return content;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    return SplitLines(ReadWholeFile(path));
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throwIoError(temporary);
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // Saved before fclose can change errno; it is only used when written is false.
    const int error = errno;
    std::fclose(file);
    std::error_code ignored;
    if (!written) {
        std::filesystem::remove(temporary, ignored);
        throwIoError(temporary, error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        std::filesystem::remove(temporary, ignored);
        throwIoError(path, renameError);
    }
}

}  // namespace zw
