/*
 * Checks text decoding and line splitting. Each parametrised case gives raw bytes and a fallback
 * code page to DecodeText, splits the result with SplitLines, and compares it with the expected
 * UTF-8 lines. A byte-order mark, where present, picks the encoding; withoutMark applies only when
 * there is none. ReadTextLines is checked on a real file, a missing file and a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "draws/IoError.h"
#include "draws/TextLines.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using Lines = std::vector<std::string>;

// name labels the instantiated test; lines is the result expected after decoding and splitting.
struct DecodeCase {
    const char* name;
    std::string bytes;
    CodePage withoutMark;
    Lines lines;
};

class DecodeLines : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLines, GivesUtf8Lines) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(SplitLines(DecodeText(c.bytes, c.withoutMark)), c.lines);
}

// The Utf8Mark case falls back to Windows1251, yet the mark still wins. Malformed input becomes
// the replacement character instead of failing. Each of "\r\n", "\n" and "\r" ends a line. A final
// line end adds no empty line, but blank lines inside the text are kept. Both empty input and a
// lone mark give no lines.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeLines,
    ::testing::Values(
        DecodeCase{"Utf8Mark",
                   "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                   "e\r\nx",
                   CodePage::Windows1251,
                   {"Grüße", "x"}},
        DecodeCase{"Utf16LittleEndian",
                   std::string("\xFF\xFE\x1F\x04\x40\x04\x0D\x00\x0A\x00", 10),
                   CodePage::Windows1252,
                   {"Пр"}},
        DecodeCase{"Utf16BigEndian",
                   std::string("\xFE\xFF\x00\x41\xD8\x3D\xDE\x00\x00\x0A", 10),
                   CodePage::Windows1252,
                   {"A\U0001F600"}},
        DecodeCase{"Western",
                   "Gr\xFC\xDF"
                   "e \x80",
                   CodePage::Windows1252,
                   {"Grüße €"}},
        DecodeCase{"Cyrillic", "\xCF\xF0\xE8\xE2\xE5\xF2", CodePage::Windows1251, {"Привет"}},
        DecodeCase{"CentralEuropean", "\xA3\xF3\x9F\x6B\x6F", CodePage::Windows1250, {"Łóźko"}},
        DecodeCase{"Turkish", "\xDD\xFE\xF0", CodePage::Windows1254, {"İşğ"}},
        DecodeCase{"MalformedUtf8",
                   "\xEF\xBB\xBF"
                   "a\xC3(\xE0\x80\x80",
                   CodePage::Windows1252,
                   {"a\xEF\xBF\xBD(\xEF\xBF\xBD"}},
        DecodeCase{"LoneSurrogate",
                   std::string("\xFF\xFE\x00\xD8\x41\x00", 6),
                   CodePage::Windows1252,
                   {"\xEF\xBF\xBD"
                    "A"}},
        DecodeCase{"MixedLineEnds", "a\r\nb\nc\rd", CodePage::Windows1252, {"a", "b", "c", "d"}},
        DecodeCase{"EmptyLinesKept", "a\n\n\r\n \n", CodePage::Windows1252, {"a", "", "", " "}},
        DecodeCase{"CrThenCrLf", "a\r\r\nb", CodePage::Windows1252, {"a", "", "b"}},
        DecodeCase{"Empty", "", CodePage::Windows1252, {}},
        DecodeCase{"OnlyMark", "\xEF\xBB\xBF", CodePage::Windows1252, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadTextLines, ReadsAFileAndFailsOnOneThatCannotBeRead) {
    test::TestHome home;
    home.writeFile("a.txt", "\xEF\xBB\xBFone\r\ntwo\r\n");
    // The mark is stripped, and the final CRLF adds no empty line.
    EXPECT_EQ(ReadTextLines(home.path("a.txt"), CodePage::Windows1252), (Lines{"one", "two"}));
    EXPECT_THROW(ReadTextLines(home.path("missing.txt"), CodePage::Windows1252), IoError);
    std::filesystem::create_directory(home.path("folder"));
    // A folder fails the same way as a missing file.
    EXPECT_THROW(ReadTextLines(home.path("folder"), CodePage::Windows1252), IoError);
}

}  // namespace
}  // namespace zw
