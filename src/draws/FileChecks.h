#pragma once
// What every file the program reads or replaces must be: a regular file of sane size. A device
// such as /dev/zero would fill memory, a FIFO would hang the program, a folder has no content.
#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace zw {

// Throws IoError naming the path unless st describes a regular file.
void RequireRegularFile(const std::string& path, const struct stat& st);

// The whole content of a regular file, read through the file layer. Throws IoError for a missing
// or unreadable file, for anything that is not a regular file (without waiting on a FIFO) and for
// a file above maxBytes.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);

// The file a save of path changes: path itself, or, where path is a symbolic link, the file it
// finally points to, so that saving keeps the link. Throws IoError when that file exists but is
// not a regular file, or when it is read-only (no write permission bit, or no access for us).
std::string WriteTarget(const std::string& path);

// The folder of a path ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace zw
