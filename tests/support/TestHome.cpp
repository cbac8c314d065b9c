#include "support/TestHome.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "draws/Dates.h"
#include "draws/ZiehungsDatei.h"

namespace zw::test {

TZiehung MakeDraw(const MadeUpDraw& given) {
    TZiehung z;
    const auto date = ParseDate(given.date);
    if (!date)
        throw std::invalid_argument("bad test date " + given.date);
    z.Datum = *date;
    for (std::size_t i = 0; i < given.numbers.size() && i < 8; ++i)
        z.Zahlen[i] = static_cast<std::uint8_t>(given.numbers[i]);
    return z;
}

TestHome::TestHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ziehwerk-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
}

TestHome::~TestHome() {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void TestHome::writeDraws(const std::vector<MadeUpDraw>& draws) const {
    std::vector<TZiehung> records;
    for (const MadeUpDraw& given : draws)
        records.push_back(MakeDraw(given));
    writeDraws(records);
}

// Written in place as another program would, without the lock; the snapshot of the file is told.
void TestHome::writeDraws(const std::vector<TZiehung>& draws) const {
    std::string bytes(draws.size() * TZiehung::kSize, '\0');
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i].toBytes(reinterpret_cast<std::uint8_t*>(bytes.data()) + i * TZiehung::kSize);
    writeFile("ZahlenUK.dat", bytes);
    noteDrawFileWritten();
}

void TestHome::writeFile(const std::string& name, const std::string& content) const {
    std::ofstream out(path(name), std::ios::binary);
    out << content;
}

std::string TestHome::readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace zw::test
