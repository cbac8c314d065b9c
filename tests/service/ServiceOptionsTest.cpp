#include <gtest/gtest.h>

#include <sstream>

#include "service/ServiceOptions.h"

namespace zw::service {
namespace {

ParsedOptions parse(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    return ParseServiceOptions(arguments, out, err);
}

TEST(ServiceOptions, DefaultsAndAFullCommandLine) {
    auto parsed = parse({"a.csv"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->host, "127.0.0.1");
    EXPECT_EQ(parsed.options->port, kDefaultPort);
    EXPECT_EQ(parsed.options->csvFiles, std::vector<std::string>{"a.csv"});

    parsed = parse({"--host", "0.0.0.0", "--port", "0", "--cart-prefix", "https://b.example/c?",
                    "--refresh", "https://op.example/h.csv", "--every", "60", "a.csv", "b.csv"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->host, "0.0.0.0");
    EXPECT_EQ(parsed.options->port, 0);
    EXPECT_EQ(parsed.options->cartPrefix, "https://b.example/c?");
    EXPECT_EQ(parsed.options->refreshSource, "https://op.example/h.csv");
    EXPECT_EQ(parsed.options->everyMinutes, 60);
    EXPECT_EQ(parsed.options->csvFiles, (std::vector<std::string>{"a.csv", "b.csv"}));

    parsed = parse({"--refresh", "h.csv", "--every", "5"});  // a refresh source alone will do
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->logFile, "");  // standard error, for the journal

    parsed = parse({"--log", "/var/log/zw.log", "--log-max-mib", "4", "a.csv"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->logFile, "/var/log/zw.log");
    EXPECT_EQ(parsed.options->logMaxMiB, 4);
}

TEST(ServiceOptions, UsageErrorsAndHelp) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"--every", "5", "a.csv"},
        {"--refresh", "h.csv", "a.csv"},
        {"--refresh", "h.csv", "--every", "0"},
        {"--port", "70000", "a.csv"},
        {"--cart-prefix", "file:///etc/passwd?", "a.csv"},
        {"--bogus", "a.csv"},
        {"--log-max-mib", "4", "a.csv"},
        {"--log", "zw.log", "--log-max-mib", "0", "a.csv"},
    };
    for (const auto& arguments : wrong) {
        const auto parsed = parse(arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitStatus, 2) << ::testing::PrintToString(arguments);
    }
    std::ostringstream out, err;
    const auto help = ParseServiceOptions({"--help"}, out, err);
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(out.str().find("--refresh"), std::string::npos);
    EXPECT_NE(out.str().find("/lotto/ziehungstage"), std::string::npos);
}

}  // namespace
}  // namespace zw::service
