#pragma once
// A started main window over a draw file of the test's own, with the current folder moved into
// the program directory, where the parameter analysis writes Test.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw::test {

struct AnalysisFixture : ::testing::Test {
    TestHome home;
    FakePlatform platform;
    std::unique_ptr<MainForm> main;
    std::filesystem::path folderBefore = std::filesystem::current_path();

    void start(const std::vector<MadeUpDraw>& draws) {
        home.writeDraws(draws);
        startOnFile();
    }
    void start(const std::vector<TZiehung>& draws) {
        home.writeDraws(draws);
        startOnFile();
    }
    ~AnalysisFixture() override { std::filesystem::current_path(folderBefore); }

    TForm1& form() { return main->form; }
    void setStart(const std::string& date) { form()["DateTimePicker1"].date = *ParseDate(date); }
    void write(int r, const std::array<std::string, 6>& texts) {
        for (std::size_t i = 0; i < 6; ++i)
            form().SetTipField(kTippSchein[static_cast<std::size_t>(r - 1)].fields[i], texts[i]);
    }
    void lock(int r) {
        form().Label(kTippSchein[static_cast<std::size_t>(r - 1)].rowLabel).fontColour = kClRed;
    }
    std::array<std::string, 6> row(int r) {
        std::array<std::string, 6> texts;
        for (std::size_t i = 0; i < 6; ++i)
            texts[i] = form().Edit(kTippSchein[static_cast<std::size_t>(r - 1)].fields[i]).text;
        return texts;
    }
    bool exists(const std::string& name) { return std::filesystem::exists(home.path(name)); }

private:
    void startOnFile() {
        main = std::make_unique<MainForm>(platform, home.home(), home.settings());
        StartupOptions startup;
        startup.runUpdate = false;
        main->FormShow({}, startup);
        std::filesystem::current_path(home.home());
    }
};

}  // namespace zw::test
