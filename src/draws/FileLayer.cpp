#include "draws/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zw {

int FileLayer::open(const std::string& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags, mode);
}
ssize_t FileLayer::pread(int fd, void* buffer, std::size_t size, off_t offset) {
    return ::pread(fd, buffer, size, offset);
}
ssize_t FileLayer::pwrite(int fd, const void* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}
int FileLayer::fsync(int fd) {
    return ::fsync(fd);
}
int FileLayer::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}
int FileLayer::access(const std::string& path, int mode) {
    return ::access(path.c_str(), mode);
}
int FileLayer::close(int fd) {
    return ::close(fd);
}

}  // namespace zw
