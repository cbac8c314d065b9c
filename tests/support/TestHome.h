#pragma once
// A temporary program directory with a small draw database made by the test itself.
#include <filesystem>
#include <string>
#include <vector>

#include "draws/Ziehung.h"

namespace zw::test {

// One draw of a made-up history, as a test writes it.
struct MadeUpDraw {
    std::string date;          // "dd.mm.yyyy"
    std::vector<int> numbers;  // six main numbers, then the bonus (optional Superzahl eighth)
};

TZiehung MakeDraw(const MadeUpDraw& given);

class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    std::string home() const { return m_dir.string() + "/"; }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::string database() const { return path("ZahlenUK.dat"); }
    std::string settings() const { return path("settings.reg"); }

    void writeDraws(const std::vector<MadeUpDraw>& draws) const;
    void writeDraws(const std::vector<TZiehung>& draws) const;
    void writeFile(const std::string& name, const std::string& content) const;
    std::string readFile(const std::string& name) const;

private:
    std::filesystem::path m_dir;
};

}  // namespace zw::test
