#include "BenchHistories.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/Dates.h"
#include "core/DrawCsv.h"
#include "core/DrawSnapshot.h"
#include "core/ZiehungsDatei.h"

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
        std::mt19937 random(20260612);
        TZiehungsDatei file;
        file.Anlegen(dir + "ZahlenUK.dat");
        double date = DateFromCivil(1997, 1, 1);  // a Wednesday
        for (int i = 0; i < 3000; ++i) {
            std::vector<int> balls;
            while (balls.size() < 7) {
                const int n = 1 + static_cast<int>(random() % 59);
                if (std::find(balls.begin(), balls.end(), n) == balls.end())
                    balls.push_back(n);
            }
            TZiehung z;
            z.Datum = date;
            for (std::size_t b = 0; b < 7; ++b)
                z.Zahlen[b] = static_cast<std::uint8_t>(balls[b]);
            file.Schreiben(z);
            date += i % 2 == 0 ? 3 : 4;  // Wednesday to Saturday, Saturday to Wednesday
        }
        file.Schliessen();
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
