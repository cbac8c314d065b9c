#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/App.h"
#include "support/TestHome.h"
#include "ui/ChartPngRenderer.h"

namespace zw {
namespace {

class StatsCli : public ::testing::Test {
protected:
    test::TestHome home;

    void SetUp() override {
        // Sat 04.01.2020 and Wed 08.01.2020.
        home.writeDraws({{"04.01.2020", {10, 11, 12, 13, 40, 41, 59}},
                         {"08.01.2020", {10, 11, 12, 30, 31, 49, 2}}});
    }
    // Records what it was asked to draw and answers with error (none: drawn).
    struct RecordingRenderer : ChartPngRenderer {
        std::string caption, path;
        std::optional<std::string> error;
        std::optional<std::string> RenderPng(const TChart& chart, const std::string& p) override {
            caption = chart.BottomAxisTitle;
            path = p;
            return error;
        }
    };
    RecordingRenderer* renderer = nullptr;

    int run(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
        args.insert(args.begin(), {"--home", home.home(), "--settings", home.settings(), "--today",
                                   "2020-01-11", "--set", "DateTimePicker2=2020-01-01"});
        std::ostringstream o, e;
        const int status = cli::RunCli("ziehwerk-cli", args, o, e, renderer);
        if (out)
            *out = o.str();
        if (err)
            *err = e.str();
        return status;
    }
};

TEST_F(StatsCli, PrintsCaptionAxisAndPoints) {
    std::string out, err;
    ASSERT_EQ(run({"--json", "stats", "distribution"}, &out, &err), 0) << err;
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["caption"], "Zahlenverteilung     Ziehungen: 2    Quersumme: 135");
    EXPECT_EQ(json["axis"], nlohmann::json({{"min", 0}, {"max", 2}, {"automatic", false}}));
    ASSERT_EQ(json["points"].size(), 59u);
    EXPECT_EQ(json["points"][9], nlohmann::json({{"x", 10}, {"y", 2}, {"colour", "#008000"}}));
    EXPECT_EQ(json["points"][58]["colour"], "#ff0000");
    EXPECT_EQ(json["messages"], nlohmann::json::array());

    ASSERT_EQ(run({"--json", "stats", "quadruples"}, &out), 0);
    EXPECT_EQ(nlohmann::json::parse(out)["axis"],
              nlohmann::json({{"min", 0}, {"max", 1}, {"automatic", true}}));
    EXPECT_EQ(nlohmann::json::parse(out)["points"][9]["colour"], "series");

    ASSERT_EQ(run({"stats", "pairs"}, &out), 0);
    EXPECT_EQ(out.rfind("Ziehungen: 2     Paare gefunden : 7\n", 0), 0u) << out;
}

TEST_F(StatsCli, PngGoesToTheInstalledRenderer) {
    RecordingRenderer recording;
    renderer = &recording;
    ASSERT_EQ(run({"stats", "crosssums", "--png", "qs.png"}), 0);
    EXPECT_EQ(recording.path, "qs.png");
    EXPECT_EQ(recording.caption, "Quersummenverteilung     Ziehungen: 2    Quersumme: 135");

    recording.error = "kaputt";
    std::string out;
    EXPECT_EQ(run({"--json", "stats", "crosssums", "--png", "qs.png"}, &out), 1);
    EXPECT_EQ(nlohmann::json::parse(out)["messages"], nlohmann::json({"kaputt"}));
}

TEST_F(StatsCli, UsageErrors) {
    std::string err;
    EXPECT_EQ(run({"stats", "distribution", "--png", "x.png"}, nullptr, &err), 2);
    EXPECT_NE(err.find("--png braucht die Fensterfassung"), std::string::npos) << err;
    EXPECT_EQ(run({"stats", "lottery"}, nullptr, &err), 2);
    EXPECT_NE(err.find("crosssums"), std::string::npos) << err;
    EXPECT_EQ(run({"stats"}), 2);
    EXPECT_EQ(run({"stats", "odd", "even"}), 2);
    EXPECT_EQ(run({"stats", "odd", "--png"}), 2);
}

TEST_F(StatsCli, AMissingDatabaseExitsOne) {
    // Start-up's positioning creates a missing database empty; one that cannot be read stays
    // an I/O error.
    std::filesystem::remove(home.database());
    std::filesystem::create_directory(home.database());
    std::string out;
    EXPECT_EQ(run({"--json", "stats", "overdue"}, &out), 1);
    EXPECT_FALSE(nlohmann::json::parse(out)["messages"].empty());
}

}  // namespace
}  // namespace zw
