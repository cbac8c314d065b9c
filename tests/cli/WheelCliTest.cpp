/*
 * Runs the wheel subcommands through the command-line app and checks what they print, write and
 * refuse. wheel build looks for rows over a pool of numbers that meet a "t if p" guarantee. wheel
 * verify rechecks a file of rows against such a guarantee, and wheel history counts what a file of
 * rows would have won over stored draws. The tests cover the JSON fields, the text summary, usage
 * errors (exit 2) and refused input files (exit 1, one message naming file and line). They also
 * check that a failed --out leaves the old file as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "draws/DrawContext.h"
#include "support/CliRun.h"
#include "support/FailingFileLayer.h"
#include "support/FileSizeLimit.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class WheelCli : public ::testing::Test {
protected:
    test::TestHome home;

    // Writes the text byte for byte, so tests can plant NUL bytes, bare carriage returns,
    // byte-order marks or UTF-16, and returns the full path for use as an argument.
    std::string writeFile(const std::string& name, const std::string& text) {
        std::ofstream(home.path(name), std::ios::binary) << text;
        return home.path(name);
    }
};

TEST_F(WheelCli, BuildsAndProvesAWheel) {
    const std::string out = home.path("wheel.csv");
    const auto run =
        test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-12", "--guarantee", "3if3",
                              "--seconds", "5", "--seed", "3", "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["pool"].size(), 12u);
    EXPECT_EQ(json["keys"], nlohmann::json::array());
    EXPECT_EQ(json["guarantee"], nlohmann::json({{"t", 3}, {"p", 3}}));
    EXPECT_EQ(json["verified"], true);
    // checked counts the 3-sets of the 12 pool numbers, C(12,3) = 220, each of which the rows must
    // cover.
    EXPECT_EQ(json["checked"], 220);
    EXPECT_EQ(json["holes"], 0);
    EXPECT_EQ(json["firstHoles"], nlohmann::json::array());
    EXPECT_EQ(json["bestKnown"], 15);
#ifdef ZIEHWERK_SANITIZED
    // The sanitizers slow the search many times over: the size is then a speed measure.
    EXPECT_GE(json["rows"].size(), 15u);
#else
    EXPECT_EQ(json["rows"].size(), 15u);  // the proven optimum, found at once
#endif
    EXPECT_EQ(json["lowerBound"], 14);  // Schönheim; 15 is proven least
    // The chance that at least three of the six drawn lie in the pool: C(12,3)·C(47,3) +
    // C(12,4)·C(47,2) + C(12,5)·47 + C(12,6) = 3,567,300 + 535,095 + 37,224 + 924 = 4,140,543 of
    // the C(59,6) = 45,057,474 draws.
    EXPECT_NEAR(json["conditionProbability"].get<double>(), 4'140'543.0 / 45'057'474, 1e-12);
    EXPECT_TRUE(json["seconds"].is_number());
    EXPECT_EQ(json["messages"], nlohmann::json::array());

    // The file written verifies; without its last row it has holes.
    auto verify = test::RunCliIn(
        home, {"--json", "wheel", "verify", out, "--pool", "1-12", "--guarantee", "3if3"});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_EQ(verify.json()["rows"], json["rows"]);
    if (json["rows"].size() != 15u)
        return;  // a larger wheel may keep its guarantee without a row
    std::ifstream file(out);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // Searching back from size - 2 skips the newline that ends the file and finds the one ending
    // the second-to-last row, so the erase drops only the last row.
    text.erase(text.rfind('\n', text.size() - 2) + 1);
    const std::string fewer = writeFile("fewer.csv", text);
    verify = test::RunCliIn(
        home, {"--json", "wheel", "verify", fewer, "--pool", "1-12", "--guarantee", "3if3"});
    EXPECT_EQ(verify.status, 1);
    EXPECT_EQ(verify.json()["verified"], false);
    EXPECT_GT(verify.json()["holes"].get<int>(), 0);
    // Each hole is a 3-set of the pool that no row covers.
    EXPECT_EQ(verify.json()["firstHoles"][0].size(), 3u);
}

// The wheel built at once from the narrowed Steiner system: six different numbers in every row,
// and the file written is accepted by the check as it stands.
TEST_F(WheelCli, EveryRowBuiltIsSixNumbersAndVerifies) {
    const std::string out = home.path("wheel.csv");
    // With --seconds 0 no search time is given, yet the rows must still verify.
    const auto run = test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-20",
                                           "--guarantee", "3if3", "--seconds", "0", "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["verified"], true);
    for (const auto& row : json["rows"]) {
        const auto numbers = row.get<std::vector<int>>();
        // The set of a row's numbers has size 6 only if all six differ.
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 6u) << row;
        EXPECT_GE(numbers.front(), 1);
        EXPECT_LE(numbers.back(), 20);
    }
    const auto verify = test::RunCliIn(
        home, {"--json", "wheel", "verify", out, "--pool", "1-20", "--guarantee", "3if3"});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_EQ(verify.json()["rows"], json["rows"]);

    const std::string five = writeFile("five.csv", "1,2,3,4,5,6\n1,7,10,11,13\n");
    const auto refused = test::RunCliIn(
        home, {"--json", "wheel", "verify", five, "--pool", "1-20", "--guarantee", "3if3"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.json()["messages"][0].get<std::string>(),
                HasSubstr("Zeile 2: 5 Zahlen; eine Reihe hat 6"));
}

// The fields a build adds: the kind of the lower bound, the coverage and whether the cap ended
// the search; the same seed gives the same rows, another seed other numbers.
TEST_F(WheelCli, BuildReportsBoundKindCoverageAndCutShort) {
    // Each call builds the same wheel with only the seed changed.
    const auto build = [&](const char* seed) {
        return test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-27", "--guarantee",
                                     "3if4", "--seconds", "0", "--seed", seed});
    };
    const auto run = build("4");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["lowerBound"], 49);
    EXPECT_EQ(json["lowerBoundKind"], "turan");
    EXPECT_EQ(json["bestKnown"], 86);
    EXPECT_EQ(json["coverage"], 1.0);
    EXPECT_EQ(json["cutShort"], false);
    // randomCoverage is left out here; it appears when --rows caps the wheel, as a later test
    // shows.
    EXPECT_FALSE(json.contains("randomCoverage"));
    EXPECT_EQ(build("4").json()["rows"], json["rows"]);
    EXPECT_NE(build("5").json()["rows"], json["rows"]);
}

TEST_F(WheelCli, PublishedKeepsTheNumberingAndAllFiftyNineAdvisesPSix) {
    // With --published the first row is 1 to 6. Without it, the text output has no such line.
    auto run = test::RunCliIn(
        home, {"--json", "wheel", "build", "--pool", "1-59", "--guarantee", "2if6", "--published"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.json()["rows"][0], nlohmann::json({1, 2, 3, 4, 5, 6}));
    run = test::RunCliIn(home, {"wheel", "build", "--pool", "1-59", "--guarantee", "2if6"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, Not(HasSubstr("\n1 2 3 4 5 6\n")));
    EXPECT_THAT(run.out, HasSubstr("garantiert mindestens einen Gewinn der Klasse 2 (ein "
                                   "Gratis-Lucky-Dip) in jeder Ziehung.\n"));
    EXPECT_THAT(run.out, HasSubstr("Erwarteter Verlust je Ziehung: "));

    // "2 if 5" on all 59 numbers is "2 if 6": said before anything is built.
    run = test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-59", "--guarantee", "2if5",
                                "--seconds", "0"});
    // The advice is the first message and names the option to use instead.
    EXPECT_THAT(run.json()["messages"][0].get<std::string>(),
                HasSubstr("verspricht nicht mehr als „2 wenn 6“"));
    EXPECT_THAT(run.json()["messages"][0].get<std::string>(), HasSubstr("--guarantee 2if6"));
}

TEST_F(WheelCli, KeepAddsRowsToTheFileAndRefusesBadRowsByLine) {
    // The blank line is skipped, and the two kept rows open the result in file order.
    const std::string mine = writeFile("mine.csv", "1,2,3,4,5,6\n\n7,8,9,10,11,12\n");
    auto run = test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-14", "--guarantee",
                                     "3if4", "--keep", mine, "--seconds", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = run.json();
    EXPECT_EQ(json["verified"], true);
    EXPECT_EQ(json["rows"][0], nlohmann::json({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(json["rows"][1], nlohmann::json({7, 8, 9, 10, 11, 12}));

    // One row repeated 10,001 times, one over the cap the message names.
    std::string many;
    for (int i = 0; i < 10'001; ++i)
        many += "1,2,3,4,5,6\n";
    const std::pair<std::string, std::string> refused[] = {
        {writeFile("outside.csv", "1,2,3,4,5,6\n\n1,2,3,4,5,30\n"),
         "outside.csv, Zeile 3: 30 liegt nicht im Zahlenpool."},
        {writeFile("repeated.csv", "1,2,3,4,5,5\n"), "Zeile 1: 5 steht zweimal in der Reihe"},
        {writeFile("empty.csv", "\n"), "empty.csv enthält keine Reihen."},
        {writeFile("many.csv", many), "10001 Reihen; mehr als 10000 Reihen"},
    };
    for (const auto& [file, message] : refused) {
        const std::string out = home.path("out.csv");
        run = test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-14", "--guarantee",
                                    "3if4", "--keep", file, "--out", out});
        EXPECT_EQ(run.status, 1) << message;
        ASSERT_FALSE(run.json()["messages"].empty()) << message;
        EXPECT_THAT(run.json()["messages"][0].get<std::string>(), HasSubstr(message));
        // A refused --keep file must leave the --out path unwritten.
        EXPECT_FALSE(std::filesystem::exists(out)) << message;
    }
}

TEST_F(WheelCli, RowsGivesTheBestRowsAndTheirCoverage) {
    auto run = test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-15", "--guarantee",
                                     "3if4", "--rows", "8", "--seconds", "0.2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["rows"].size(), 8u);
    EXPECT_EQ(json["verified"], false);
    // The capped rows must cover more than randomCoverage yet stay below full coverage.
    EXPECT_GT(json["coverage"].get<double>(), json["randomCoverage"].get<double>());
    EXPECT_LT(json["coverage"].get<double>(), 1.0);
    run = test::RunCliIn(home, {"wheel", "build", "--pool", "1-15", "--guarantee", "3if4", "--rows",
                                "8", "--seconds", "0.2"});
    EXPECT_THAT(run.out, HasSubstr("Abgedeckt: "));

    // 5005 is C(15,6), the number of distinct six-number rows from a 15-number pool, so 5006 rows
    // cannot be given.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--rows", "0"}, "--rows: „0“ ist keine ganze Zahl ab 1"},
        {{"--rows", "x"}, "--rows: „x“ ist keine ganze Zahl ab 1"},
        {{"--rows", "5006"}, "--rows: 5006 sind mehr als die 5005 verschiedenen Reihen des Pools"},
    };
    for (const auto& [extra, message] : refused) {
        std::vector<std::string> args{"wheel", "build", "--pool", "1-15", "--guarantee", "3if4"};
        args.insert(args.end(), extra.begin(), extra.end());
        run = test::RunCliIn(home, args);
        // Bad --rows values are usage errors (2) reported on standard error.
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_THAT(run.err, HasSubstr(message));
    }
}

TEST_F(WheelCli, TextShowsTheProof) {
    const auto run =
        test::RunCliIn(home, {"wheel", "build", "--pool", "1-59", "--guarantee", "2if6"});
    ASSERT_EQ(run.status, 0) << run.err;
    // 27 rows at 54 GBP is 2 GBP a row; the proof checks all C(59,6) = 45,057,474 draws.
    EXPECT_THAT(run.out, HasSubstr("27 Reihen: mindestens 2 Richtige, wenn 6 der 6 gezogenen "
                                   "Zahlen unter den 59 Zahlen des Pools sind; Einsatz 54 GBP je "
                                   "Ziehung\n"));
    EXPECT_THAT(run.out, HasSubstr("garantiert: geprüft über alle 45057474 Kombinationen\n"));
}

// Key numbers are in every row; the guarantee and the chance of its condition speak of the 14
// other pool numbers: at least four of the six drawn among them.
TEST_F(WheelCli, KeyNumbersLeaveTheConditionToTheOtherNumbers) {
    auto run = test::RunCliIn(home, {"--json", "wheel", "build", "--pool", "1-16", "--guarantee",
                                     "3if4", "--keys", "5,9", "--seconds", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["keys"], nlohmann::json({5, 9}));
    EXPECT_EQ(json["verified"], true);
    EXPECT_EQ(json["checked"], 1001);  // the 4-sets of the 14
    // C(14,4)·C(45,2) + C(14,5)·45 + C(14,6) draws
    const double favourable = 1001.0 * 990 + 2002.0 * 45 + 3003;
    // With 45 = 59 − 14 numbers outside the 14, the sum is 990,990 + 90,090 + 3,003 = 1,084,083,
    // about 2.4060 % of all draws, as the text below shows.
    EXPECT_NEAR(json["conditionProbability"].get<double>(), favourable / 45'057'474, 1e-15);
    run = test::RunCliIn(home, {"wheel", "build", "--pool", "1-16", "--guarantee", "3if4", "--keys",
                                "5,9", "--seconds", "1"});
    EXPECT_THAT(run.out, HasSubstr("unter den 14 Zahlen des Pools"));
    EXPECT_THAT(run.out, HasSubstr("feste Zahlen: 5, 9"));
    EXPECT_THAT(run.out, HasSubstr("im Pool liegen: in 2,4060 % der Ziehungen"));
}

TEST_F(WheelCli, BadInputIsAUsageErrorNamingTheField) {
    // Each case must be a usage error: status 2, the message on standard error and nothing on
    // standard output.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"wheel", "build", "--pool", "1-5", "--guarantee", "2if2"}, "--pool: 5 numbers"},
        {{"wheel", "build", "--pool", "1-20", "--guarantee", "4if3"}, "--guarantee: t = 4"},
        {{"wheel", "build", "--pool", "1-20", "--guarantee", "2if7"}, "--guarantee: p = 7"},
        {{"wheel", "build", "--pool", "1-20,20", "--guarantee", "2if2"}, "20 is repeated"},
        {{"wheel", "build", "--pool", "1-20", "--guarantee", "3if3", "--keys", "1,2,3,4"},
         "--keys: too many key numbers"},
        {{"wheel", "build", "--pool", "1-20", "--guarantee", "3if3", "--seconds", "x"},
         "--seconds"},
        {{"wheel", "build", "--guarantee", "3if3"}, "--pool fehlt"},
        {{"wheel", "verify", "--pool", "1-20", "--guarantee", "3if3"}, "wheel verify braucht FILE"},
        {{"wheel", "spin"}, "„spin“ ist keins von: build, verify, history"},
    };
    for (const auto& [args, message] : cases) {
        const auto run = test::RunCliIn(home, args);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_THAT(run.err, HasSubstr(message));
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(WheelCli, ABadWheelFileIsReportedByLine) {
    const std::string file = writeFile("bad.csv", "1,2,3,4,5,6\n1,2,3,4,5,77\n");
    const auto run = test::RunCliIn(
        home, {"--json", "wheel", "verify", file, "--pool", "1-20", "--guarantee", "2if2"});
    EXPECT_EQ(run.status, 1);
    // 77 is refused against the game's range 1 to 59, even though the pool here is 1 to 20.
    EXPECT_THAT(run.json()["messages"][0].get<std::string>(),
                HasSubstr("Zeile 2: 77 liegt nicht zwischen 1 und 59"));
    // A missing history file fails with status 1 and the system's reason after the path.
    const auto missing = test::RunCliIn(home, {"--json", "wheel", "history", home.path("no.csv")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.json()["messages"][0].get<std::string>(),
                HasSubstr("no.csv: Datei oder Ordner nicht vorhanden"));
}

// Bytes from elsewhere: read as the other text files are (byte-order marks, UTF-16), numbers of
// any length without overflow, and every byte of the file quoted escaped in one language.
TEST_F(WheelCli, HostileWheelFilesGetAClearMessageInOneLanguage) {
    // Each case must yield exactly one message that wraps the line's reason in the sentence naming
    // the file. Overlong digit strings are quoted whole, NUL and escape bytes appear as \x
    // escapes, and bare carriage returns end lines. A long non-number is cut to 40 characters and
    // an ellipsis.
    const std::pair<std::string, std::string> cases[] = {
        {"12345678901,2,3,4,5,6\n", "Zeile 1: 12345678901 liegt nicht zwischen 1 und 59"},
        {"99999999999999999999999999,2,3,4,5,6\n", "Zeile 1: 99999999999999999999999999 liegt"},
        {std::string("1,2,3\0,4,5,6\n", 13), "Zeile 1: \"3\\x00\" ist keine Zahl)."},
        {"1,2,3,4,5,6\n\x1b[2J\x1b]0x\x07,1,2,3,4,5\n",
         "Zeile 2: \"\\x1b[2J\\x1b]0x\\x07\" ist keine Zahl"},
        {"1,2,3,4,5,6\r7,8,9\r", "Zeile 2: 3 Zahlen; eine Reihe hat 6"},
        {"1,2,3,4,5,6\n1,2,3,4,5,5\n", "Zeile 2: 5 steht zweimal in der Reihe"},
        {std::string(5000, '7') + "x,1\n",
         "Zeile 1: \"" + std::string(40, '7') + "…\" ist keine Zahl"},
    };
    for (const auto& [bytes, message] : cases) {
        const std::string file = writeFile("hostile.csv", bytes);
        const auto run = test::RunCliIn(
            home, {"--json", "wheel", "verify", file, "--pool", "1-20", "--guarantee", "3if4"});
        EXPECT_EQ(run.status, 1) << message;
        ASSERT_EQ(run.json()["messages"].size(), 1u) << run.out;
        const std::string text = run.json()["messages"][0];
        EXPECT_THAT(text,
                    HasSubstr(file + ": keine Datei mit Reihen aus sechs Zahlen (" + message));
        // No raw escape byte may reach the message.
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
    }

    // A byte-order mark, as import accepts it, and UTF-16 with its mark read as rows.
    const std::string utf8 = writeFile("bom.csv",
                                       "\xEF\xBB\xBF"
                                       "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n");
    // FF FE marks little-endian UTF-16; each ASCII byte followed by a zero byte forms its code
    // unit.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("1,2,3,4,5,6\n7,8,9,10,11,12\n"))
        utf16 += std::string{c, '\0'};
    const std::string wide = writeFile("utf16.csv", utf16);
    for (const std::string& file : {utf8, wide}) {
        const auto run = test::RunCliIn(
            home, {"--json", "wheel", "verify", file, "--pool", "1-12", "--guarantee", "2if6"});
        EXPECT_EQ(run.json()["rows"], nlohmann::json::parse("[[1,2,3,4,5,6],[7,8,9,10,11,12]]"))
            << run.out;
    }

    // The reason speaks the chosen language, as the sentence around it does.
    std::filesystem::copy(test::DataDir() + "land", home.path("land"),
                          std::filesystem::copy_options::overwrite_existing |
                              std::filesystem::copy_options::recursive);
    // Saving language 1 after copying the language data switches the messages to the English texts
    // the expected message shows.
    ASSERT_EQ(test::RunCliIn(home, {"--save", "language", "1"}).status, 0);
    const std::string bad = writeFile("bad.csv", "1,2,3,4,5,77\n");
    const auto run = test::RunCliIn(
        home, {"--json", "wheel", "verify", bad, "--pool", "1-20", "--guarantee", "3if4"});
    EXPECT_EQ(run.json()["messages"],
              nlohmann::json({bad + ": not a file of lines of six numbers (line 1: 77 is not "
                                    "between 1 and 59)."}));
}

// Every file option names what is wrong with a path that is no file of rows, without waiting
// on a FIFO, filling memory from a device or reading gigabytes.
TEST_F(WheelCli, FileOptionsRefuseWhatIsNoFileAtOnce) {
    // A FIFO blocks a reader until a writer comes, /dev/zero never ends, a folder holds no rows,
    // and the sparse file claims 3 GiB. Each must be refused by its kind or size, with a reason.
    const std::string fifo = home.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = home.path("folder");
    std::filesystem::create_directory(folder);
    const std::string sparse = home.path("sparse.csv");
    std::ofstream(sparse).close();
    // 3ull << 30 is 3 GiB; resize_file extends the empty file without writing its bytes.
    std::filesystem::resize_file(sparse, 3ull << 30);
    const std::pair<std::string, std::string> paths[] = {
        {fifo, "ist keine normale Datei"},
        {"/dev/zero", "ist keine normale Datei"},
        {folder, "ist ein Ordner"},
        {sparse, "Datei ist zu groß"},
    };
    for (const auto& [path, why] : paths) {
        std::vector<std::vector<std::string>> commands = {
            {"--json", "odds", "--rows", path},
            {"--json", "wheel", "verify", path, "--pool", "1-20", "--guarantee", "3if4"},
            {"--json", "wheel", "history", path}};
        if (path != sparse)  // a regular file is a target --out may replace
            commands.push_back({"--json", "wheel", "build", "--pool", "1-59", "--guarantee", "2if6",
                                "--seconds", "60", "--out", path});
        // Every command must fail with status 1, a single message "path: reason" and no rows in
        // its JSON.
        for (const auto& args : commands) {
            const auto run = test::RunCliIn(home, args);
            EXPECT_EQ(run.status, 1) << args[1] << " " << path;
            ASSERT_EQ(run.json()["messages"].size(), 1u) << run.out;
            EXPECT_THAT(run.json()["messages"][0].get<std::string>(), HasSubstr(path + ": " + why));
            EXPECT_EQ(run.json().count("rows"), 0u) << args[1] << " " << path;
        }
    }
}

// A full disk or a file size limit while the rows are written leaves the old file as it was.
TEST_F(WheelCli, AFailedOutLeavesTheOldFileByteForByte) {
    const std::string out = writeFile("wheel.csv", "1,2,3,4,5,6\n7,8,9,10,11,12\n");
    const std::string before = home.readFile("wheel.csv");
    const std::vector<std::string> args = {"--json",      "wheel", "build", "--pool", "1-59",
                                           "--guarantee", "2if6",  "--out", out};
    {
        // The layer reports a full disk after 100 bytes; the scoped context puts it in place for
        // the run inside this block.
        test::FailingFileLayer layer;
        layer.bytesUntilFull = 100;
        DrawContext context(layer);
        ScopedDrawContext scoped(context);
        const auto run = test::RunCliIn(home, args);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.json()["messages"][0].get<std::string>(),
                    HasSubstr("Kein Platz mehr auf dem Datenträger"));
    }
    EXPECT_EQ(home.readFile("wheel.csv"), before);
    {
        // The second attempt limits file size to 100 bytes instead.
        test::FileSizeLimit limit(100);
        const auto run = test::RunCliIn(home, args);
        EXPECT_EQ(run.status, 1) << run.out;
    }
    EXPECT_EQ(home.readFile("wheel.csv"), before);
    // Only one entry whose name starts with wheel.csv may remain, so no copy written beside it may
    // be left.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(home.path("")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const std::string& name) { return name.find("wheel.csv") == 0; }),
              1)
        << "a copy was left behind";
}

TEST_F(WheelCli, HistoryCountsWinsAndCost) {
    // 04.01 gives row 1 five numbers plus bonus 6 (5+B) and row 2 the 1 and 2; 08.01 gives both
    // rows 1 and 2; 11.01 matches neither. Hence one 5+B and three class-2 wins.
    home.writeDraws({{"04.01.2020", {1, 2, 3, 4, 5, 8, 6}},
                     {"08.01.2020", {1, 2, 30, 31, 32, 33, 9}},
                     {"11.01.2020", {40, 41, 42, 43, 44, 45, 9}}});
    const std::string file = writeFile("wheel.csv", "1,2,3,4,5,6\n1,2,20,21,22,23\n");
    auto run = test::RunCliIn(home, {"--json", "wheel", "history", file});
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = run.json();
    EXPECT_EQ(json["draws"], 3);
    EXPECT_EQ(json["wins"],
              nlohmann::json({{"6", 0}, {"5+B", 1}, {"5", 0}, {"4", 0}, {"3", 0}, {"2", 3}}));
    // Three draws of two rows at 2 GBP a row cost 12 GBP; luckyDips equals the three class-2 wins.
    EXPECT_EQ(json["costGbp"], 12);
    EXPECT_EQ(json["prizeGbp"], 1'000'000);
    EXPECT_EQ(json["luckyDips"], 3);

    // Only 08.01 lies between --from and --to, leaving its two class-2 wins and 4 GBP.
    run = test::RunCliIn(
        home, {"--json", "wheel", "history", file, "--from", "2020-01-06", "--to", "2020-01-10"});
    ASSERT_EQ(run.status, 0) << run.err;
    json = run.json();
    EXPECT_EQ(json["draws"], 1);
    EXPECT_EQ(json["wins"]["2"], 2);
    EXPECT_EQ(json["costGbp"], 4);
}

}  // namespace
}  // namespace zw
