#pragma once
// Reading a draw-history CSV from a file or from an http:// or https:// address.
#include <string>
#include <vector>

#include "draws/Ziehung.h"

namespace zw::service {

// Larger than any draw history will grow; a source beyond it is refused, not read into memory.
constexpr std::size_t kMaxSourceBytes = 16 * 1024 * 1024;

bool IsWebAddress(const std::string& source);

// The rows of the CSV at source. Throws std::runtime_error (IoError, ConversionError, or a
// failed download with its reason) when it cannot be read; nothing is returned then.
std::vector<TZiehung> ReadDrawSource(const std::string& source);

// The body of a GET on an http:// or https:// address (redirects followed, 30 s time-out, at most
// kMaxSourceBytes). Throws std::runtime_error with the reason on any failure or a status not 200.
std::string DownloadText(const std::string& address);

}  // namespace zw::service
