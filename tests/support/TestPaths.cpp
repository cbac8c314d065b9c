#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>

namespace zw::test {

std::string BinDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string SourceDir() {
    if (const char* dir = std::getenv("ZIEHWERK_TEST_SOURCE_DIR"); dir && *dir)
        return dir;
    return std::filesystem::path(BinDir()).parent_path().parent_path().string();
}

}  // namespace zw::test
