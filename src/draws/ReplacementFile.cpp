#include "draws/ReplacementFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>

#include "draws/FileChecks.h"
#include "draws/FileLayer.h"
#include "draws/IoError.h"

namespace zw {

namespace {

constexpr const char* kSuffix = ".zwtmp";

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".<name>.<pid>-<random>.zwtmp": hidden, with the writing process's id for the clean-up.
std::optional<pid_t> writerOf(const std::string& name) {
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kSuffix))
        return std::nullopt;
    const std::string stem = name.substr(0, name.size() - std::strlen(kSuffix));
    const auto dash = stem.rfind('-');
    const auto dot = stem.rfind('.', dash);
    if (dash == std::string::npos || dot == std::string::npos || dot == 0)
        return std::nullopt;
    const std::string digits = stem.substr(dot + 1, dash - dot - 1);
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(digits));
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    char tail[48];
    std::snprintf(tail, sizeof tail, ".%ld-%08x%04x%s", static_cast<long>(::getpid()), seed,
                  counter++ & 0xffffu, kSuffix);
    return FolderOf(target) + "/." + baseName(target) + tail;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    Files().fsync(fd);  // some file systems cannot flush a folder; the rename stands anyway
    ::close(fd);
}

ReplacementFile::ReplacementFile(const std::string& path)
    : m_path(path), m_target(WriteTarget(path)) {
    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    // A new file gets the usual mode (umask applies); a replaced one keeps its own.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_temporary = TemporaryNameFor(m_target);
        m_fd = Files().open(m_temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            exists ? 0600 : mode);
        if (m_fd < 0 && (errno != EEXIST || attempt > 100)) {
            const int error = errno;
            m_temporary.clear();
            // The new copy is made beside the file: a refusal there is the folder's.
            if (error == EACCES || error == EPERM || error == EROFS) {
                const std::string folder = std::filesystem::path(m_target).parent_path().string();
                throw IoError(ErrorValue(ErrorKind::FolderNotWritable, {folder, m_path},
                                         {SystemCause(error)}));
            }
            throwIoError(m_path, error);
        }
    }
    if (exists) {
        if (::geteuid() == 0 && ::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // root saving a player's file: the owner stays where it can, the content matters more
        }
        if (::fchmod(m_fd, mode) != 0)
            fail(errno);
    }
}

ReplacementFile::~ReplacementFile() {
    if (m_fd >= 0)
        Files().close(m_fd);
    if (!m_committed && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

void ReplacementFile::fail(int errorNumber) {
    if (m_fd >= 0)
        Files().close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    throwIoError(m_path, errorNumber);
}

void ReplacementFile::write(std::string_view data) {
    if (m_fd < 0)
        throw IoError(ErrorValue(ErrorKind::FileNotOpen, {m_path}));
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = Files().pwrite(m_fd, data.data() + done, data.size() - done, m_written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
        m_written += n;
    }
}

void ReplacementFile::commit() {
    if (m_fd < 0)
        throw IoError(ErrorValue(ErrorKind::FileNotOpen, {m_path}));
    if (Files().fsync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (Files().close(fd) != 0)
        fail(errno);
    if (Files().rename(m_temporary, m_target) != 0)
        fail(errno);
    m_committed = true;
    SyncFolder(FolderOf(m_target));
}

int RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const auto writer = writerOf(name);
        if (!writer || *writer == ::getpid())
            continue;
        if (::kill(*writer, 0) == 0 || errno == EPERM)
            continue;  // its writer still runs
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace zw
