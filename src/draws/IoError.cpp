#include "draws/IoError.h"

#include <cerrno>
#include <cstring>

#include "platform/ErrorTexts.h"

namespace zw {

ShownError::ShownError(ErrorValue error)
    : std::runtime_error(GermanWords(error)), m_error(std::move(error)) {}

ErrorValue SystemCause(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return {ErrorKind::NoSuchFile};
        case EACCES:
        case EPERM:
            return {ErrorKind::AccessDenied};
        case ENOSPC:
        case EDQUOT:
            return {ErrorKind::NoSpace};
        case EROFS:
            return {ErrorKind::ReadOnlyFileSystem};
        case ELOOP:
            return {ErrorKind::TooManyLinks};
        case ENOTDIR:
            return {ErrorKind::NotAFolder};
        case EIO:
            return {ErrorKind::DiskFault};
        default:
            return PlainError(std::strerror(errorNumber));
    }
}

ErrorValue SystemError(const std::string& path, int errorNumber) {
    return {ErrorKind::System, {path}, {SystemCause(errorNumber)}};
}

void throwIoError(const std::string& path) {
    throwIoError(path, errno);
}

void throwIoError(const std::string& path, int errorNumber) {
    throw IoError(SystemError(path, errorNumber));
}

}  // namespace zw
