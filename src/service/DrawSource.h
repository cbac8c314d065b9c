#pragma once
// Reading a draw-history CSV from a file or from an http:// or https:// address.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "draws/DrawCsv.h"

namespace zw::service {

// Larger than any draw history will grow; a source beyond it is refused, not read into memory.
constexpr std::size_t kMaxSourceBytes = 16 * 1024 * 1024;
// The whole of one download, connection and redirects included.
constexpr std::chrono::milliseconds kDownloadDeadline = std::chrono::seconds(60);

// Asked while a download runs; true gives it up (the service is ending).
using Cancelled = std::function<bool()>;

bool IsWebAddress(const std::string& source);

// The rows of the CSV at source with their line numbers, in file order. Throws std::runtime_error
// (IoError, ConversionError, or a failed download with its reason) when it cannot be read;
// nothing is returned then.
std::vector<CsvDraw> ReadDrawSource(const std::string& source, const Cancelled& cancelled = {},
                                    std::chrono::milliseconds deadline = kDownloadDeadline);

// The body of a GET on an http:// or https:// address (redirects followed, at most
// kMaxSourceBytes, within deadline). Throws std::runtime_error with the reason on any failure,
// a cancel or a status not 200.
std::string DownloadText(const std::string& address, const Cancelled& cancelled = {},
                         std::chrono::milliseconds deadline = kDownloadDeadline);

}  // namespace zw::service
