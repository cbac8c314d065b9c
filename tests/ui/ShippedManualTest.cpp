// The manuals name every page of the window in their headings, in the language they are written
// in, so that a new page does not go unmentioned; and both ship as PDFs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/FakePlatform.h"
#include "support/TestPaths.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Markdown headings, from which the manual's table of contents is made.
std::string Headings(const std::string& markdown) {
    std::istringstream lines(markdown);
    std::string line, headings;
    while (std::getline(lines, line))
        if (line.rfind('#', 0) == 0)
            headings += line + "\n";
    return headings;
}

TEST(ShippedManual, ItsContentsNameEveryPageOfTheWindowInItsLanguage) {
    test::FakePlatform platform;
    MainForm main(platform, test::DataDir(), "/nonexistent/settings.reg");
    for (const auto& [menuItem, file] :
         {std::pair{"Deutsch1", "manual.de.md"}, std::pair{"Englisch1", "manual.en.md"}}) {
        main.Click(menuItem);
        const std::string headings = Headings(Read(test::DocsDir() + file));
        ASSERT_FALSE(headings.empty()) << file;
        int pages = 0;
        for (const Control& control : main.form.controls.all()) {
            if (control.decl->kind != ControlKind::TabSheet)
                continue;
            ++pages;
            if (std::string(file) == "manual.de.md")
                EXPECT_NE(headings.find("„" + control.caption + "“"), std::string::npos)
                    << control.caption;
            else
                EXPECT_NE(headings.find("\"" + control.caption + "\""), std::string::npos)
                    << control.caption;
        }
        EXPECT_EQ(pages, 11) << "seven pages and the four inner pages of \"Berechnung\"";
        // The entry dialog by its title; the number selection has none of its own.
        EXPECT_NE(headings.find("Zahlen der Ziehung eingeben"), std::string::npos) << file;
    }
}

TEST(ShippedManual, BothLanguagesShipAsPdf) {
    for (const char* name : {"Ziehwerk.pdf", "Ziehwerk.en.pdf"})
        EXPECT_EQ(Read(test::DataDir() + name).rfind("%PDF-", 0), 0u) << name;
}

}  // namespace
}  // namespace zw
