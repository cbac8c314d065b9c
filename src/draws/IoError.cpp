#include "draws/IoError.h"

#include <cerrno>
#include <cstring>

namespace zw {

void throwIoError(const std::string& path) {
    throwIoError(path, errno);
}

void throwIoError(const std::string& path, int errorNumber) {
    throw IoError(path + ": " + std::strerror(errorNumber));
}

}  // namespace zw
