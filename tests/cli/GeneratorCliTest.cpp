#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/App.h"
#include "support/TestHome.h"

namespace zw {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

class GeneratorCli : public ::testing::Test {
protected:
    test::TestHome home;

    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.home(), "--settings", home.settings(), "--today",
                                   "2026-12-12"});
        std::ostringstream out, err;
        const int status = cli::RunCli("ziehwerk-cli", args, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(GeneratorCli, RandomPrintsTheGeneratorsValuesFromTheSeed) {
    auto r = run({"--seed", "0", "--json", "random", "10", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["values"], nlohmann::json({0, 0, 8, 2}));
    r = run({"--seed", "0", "random", "10"});
    EXPECT_EQ(r.out, "0\n");
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"random"}, {"random", "x"}, {"random", "10", "-1"}, {"random", "1", "2", "3"}})
        EXPECT_EQ(run(bad).status, 2) << bad.size();
}

TEST_F(GeneratorCli, LuckySetsTheStateOrReportsTheBadText) {
    auto r = run({"--json", "lucky", "-1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["state"], 4294967295u);
    r = run({"--seed", "0", "--json", "lucky", "zwölf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["messages"], nlohmann::json({"Fehler bei Eingabe der Zufallszahl"}));
    EXPECT_EQ(r.json()["state"], 1);    // advanced once by the suggestion
    r = run({"--seed", "1", "lucky"});  // no text: the suggestion stays
    EXPECT_EQ(r.out, "3137\n");
}

}  // namespace
}  // namespace zw
