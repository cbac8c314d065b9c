/*
 * Checks addresses and paths before they are handed to the platform's shell opener, and throws
 * IoError with the address or path when a check fails.
 */
#include "draws/WebAddress.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "draws/IoError.h"

namespace zw {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool HasWebScheme(std::string_view address) {
    std::string_view rest;
    if (startsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else if (startsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else
        return false;
    // A host must follow the scheme: "http:///etc/passwd" names none.
    return !rest.empty() && rest.front() != '/' && rest.front() != '\\';
}

bool IsWebAddress(std::string_view address) {
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass this check, so non-ASCII hosts and paths are not refused here.
        return byte <= ' ' || byte == 0x7F;
    });
    return clean && HasWebScheme(address);
}

void OpenWebAddress(Platform& platform, const std::string& address) {
    if (!IsWebAddress(address))
        throw IoError(ErrorValue(ErrorKind::NotAWebAddress, {address}));
    platform.shellOpen(address);
}

void OpenLocalDocument(Platform& platform, const std::string& path) {
    struct stat st {};
    // stat follows a link, so a link to a regular file is accepted; a folder or a failed stat
    // throws DocumentMissing.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw IoError(ErrorValue(ErrorKind::DocumentMissing, {path}));
    platform.shellOpen(path);
}

}  // namespace zw
