#pragma once
// What the benchmarks share: a platform that asks nobody, and a program directory holding a
// synthetic draw history of Wednesday and Saturday draws.
#include <filesystem>
#include <memory>
#include <string>

#include "draws/DrawFileWrite.h"
#include "draws/ZiehungsDatei.h"
#include "form/Form1.h"
#include "form/Form1Declaration.h"
#include "platform/Platform.h"
#include "support/SyntheticDraws.h"

namespace zw::bench {

class QuietPlatform : public Platform {
public:
    void showMessage(const std::string&) override {}
    using Platform::askYesNo;
    bool askYesNo(const std::string&, const std::string&, QuestionKind) override { return true; }
    std::optional<std::size_t> askChoice(const Choice&) override { return std::nullopt; }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string& initial) override {
        return initial;
    }
    std::optional<std::string> openFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileDialog(const FileDialogRequest&) override { return {}; }
    bool shellOpen(const std::string&) override { return false; }
    void playSound(const std::string&) override {}
    void processEvents() override {}
    void setBusyCursor(bool) override {}
    double today() override { return 46000; }
    std::uint64_t performanceCounter() override { return 0; }
    std::uint32_t millisecondsSinceStart() override { return 0; }
    void sleepMs(int) override {}
    HttpResponse httpGet(const HttpRequest&) override { return {}; }
};

// A temporary program directory with `count` draws from 19.11.1994 on, two a week.
class SyntheticHome {
public:
    explicit SyntheticHome(int count) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ziehwerk-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_dir = pattern;
        // From Saturday 19.11.1994, two draws a week.
        const auto draws = test::SyntheticDraws(count, 34657, 20160305);
        WriteDrawFile(database(), draws);
        if (!draws.empty())
            m_last = draws.back().Datum;
    }
    ~SyntheticHome() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string home() const { return m_dir.string() + "/"; }
    std::string database() const { return (m_dir / "ZahlenUK.dat").string(); }
    double lastDate() const { return m_last; }

private:
    std::filesystem::path m_dir;
    double m_last = 0;
};

// The main window's state over that directory, with the whole history in the date window.
struct BenchForm {
    QuietPlatform platform;
    SyntheticHome home;
    TForm1 form;

    explicit BenchForm(int draws) : home(draws), form(Form1Declaration(), platform) {
        form.Home = home.home();
        form["DateTimePicker2"].date = 34000;
        form["DateTimePicker1"].date = home.lastDate();
    }
};

}  // namespace zw::bench
