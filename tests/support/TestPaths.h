#pragma once
// Where the tests find the project's files and the programs built beside them. Found at run
// time, not compiled in, so that the same test sources compile to the same objects in every
// checkout and the compiler cache serves them all.
#include <string>

namespace zw::test {

// The folder of the running test program (build/bin).
std::string BinDir();
// The project's source folder: $ZIEHWERK_TEST_SOURCE_DIR (ctest sets it), else the folder above
// the build folder that holds the test program (the presets build inside the source folder).
std::string SourceDir();

inline std::string DataDir() {
    return SourceDir() + "/data/";
}
inline std::string DocsDir() {
    return SourceDir() + "/docs/";
}
// The real draw history beside the project.
inline std::string SharedDataDir() {
    return SourceDir() + "/../shared/data/";
}
inline std::string CliExe() {
    return BinDir() + "/ziehwerk-cli";
}
inline std::string ServiceExe() {
    return BinDir() + "/ziehwerk-service";
}

}  // namespace zw::test
