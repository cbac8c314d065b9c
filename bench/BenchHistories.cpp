#include "BenchHistories.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawFileWrite.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/ZiehungsDatei.h"
#include "support/SyntheticDraws.h"

namespace zw::bench {

namespace {

// A temporary program directory, removed when the benchmarks end.
class TemporaryHome {
public:
    TemporaryHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ziehwerk-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern + "/";
    }
    ~TemporaryHome() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string MakeTemporaryHome() {
    static std::vector<std::unique_ptr<TemporaryHome>> homes;
    homes.push_back(std::make_unique<TemporaryHome>());
    return homes.back()->path();
}

std::string Env(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : otherwise;
}

}  // namespace

const std::string& RealHistoryHome() {
    static const std::string home = [] {
        std::string prepared = Env("ZIEHWERK_BENCH_HOME", "");
        if (!prepared.empty())
            return prepared.back() == '/' ? prepared : prepared + "/";
        const std::string csv = Env("ZIEHWERK_BENCH_CSV", std::string(ZIEHWERK_SOURCE_DIR) +
                                                              "/../shared/data/uk-lotto-draws.csv");
        const std::string dir = MakeTemporaryHome();
        MergeDraws(dir + "ZahlenUK.dat", ReadDrawCsvFile(csv));
        return dir;
    }();
    return home;
}

const std::string& SyntheticHistoryHome() {
    static const std::string home = [] {
        const std::string dir = MakeTemporaryHome();
        // From a Wednesday, two draws a week.
        WriteDrawFile(dir + "ZahlenUK.dat",
                      test::SyntheticDraws(3000, DateFromCivil(1997, 1, 1), 20260612));
        return dir;
    }();
    return home;
}

double LastDrawDate(const std::string& home) {
    const auto draws = ReadAllDraws(home + "ZahlenUK.dat");
    if (draws.empty())
        throw std::runtime_error("no draws in " + home);
    return draws.back().Datum;
}

}  // namespace zw::bench
