#pragma once
// Whole text files in one call: read as lines, written as a complete copy that replaces the old
// file in one step. Both throw IoError.
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// The whole file as it is. A folder is refused with "<path>: ist ein Ordner" rather than read as
// an empty file; a device, a FIFO or a file above 64 MiB is refused too (FileChecks.h).
std::string ReadWholeFile(const std::string& path);

// The file's lines without their ends (CR LF, LF or CR). The bytes are taken as they are.
std::vector<std::string> ReadTextLines(const std::string& path);

// Writes content as a complete copy beside path under a unique name, flushes it and renames it
// over path (ReplacementFile): a failed write leaves the old file as it was and says why. A link
// at path is written through; the old file's mode is kept; a read-only file or anything that is
// not a regular file is refused.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace zw
