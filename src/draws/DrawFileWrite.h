#pragma once
// The one way the draw database is written: the complete new content, put in place atomically.
#include <string>
#include <vector>

#include "draws/Ziehung.h"

namespace zw {

// Writes draws as the complete new content of the file at path (ReplacementFile), under its lock.
void WriteDrawFile(const std::string& path, const std::vector<TZiehung>& draws);

}  // namespace zw
