/*
 * Checks the 32-byte record layout, the database file reader and writer, the cached snapshot of
 * the file and the conversion of the old 16-byte file. Tests write real files into a TestHome
 * folder and compare the bytes or records read back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "draws/OldDatabase.h"
#include "draws/ZiehungsDatei.h"
#include "platform/ErrorTexts.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::MadeUpDraw;
using test::MakeDraw;
using test::TestHome;

TEST(TZiehung, ThirtyTwoLittleEndianBytesWithDigitsAndZeroPadding) {
    // Zahlen fill bytes 8 to 15, Spiel77 bytes 16 to 22 and Super6 bytes 23 to 28, and bytes 29 to
    // 31 stay zero.
    TZiehung z = MakeDraw({"05.03.2016", {3, 12, 25, 33, 41, 59, 7, 9}});
    z.Spiel77 = {1, 2, 3, 4, 5, 6, 7};
    z.Super6 = {9, 8, 7, 6, 5, 4};
    std::uint8_t bytes[32];
    z.toBytes(bytes);
    // 42434 = 05.03.2016 as a double: 0x40E4B84000000000
    const std::uint8_t date[8] = {0, 0, 0, 0, 0x40, 0xB8, 0xE4, 0x40};
    EXPECT_EQ(0, std::memcmp(bytes, date, 8));
    EXPECT_EQ(bytes[8], 3);
    EXPECT_EQ(bytes[14], 7);
    EXPECT_EQ(bytes[15], 9);
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(bytes[23], 9);
    EXPECT_EQ(bytes[28], 4);
    EXPECT_EQ(bytes[29] | bytes[30] | bytes[31], 0);
    // fromBytes rebuilds an equal record.
    EXPECT_EQ(TZiehung::fromBytes(bytes), z);
}

// A file cut inside a record: the whole records are read, and nothing is appended behind the
// fragment, which would put every later record out of step.
TEST(TZiehungsDatei, ReadsTheWholeRecordsAndRefusesToAppendBehindAFragment) {
    TestHome home;
    home.writeDraws(
        {{"19.11.1994", {30, 3, 5, 44, 14, 22, 10}}, {"26.11.1994", {16, 6, 44, 31, 12, 15, 37}}});
    {
        std::ofstream out(home.database(), std::ios::binary | std::ios::app);
        out << "half a record";
    }
    const std::string before = home.readFile("ZahlenUK.dat");
    TZiehungsDatei file;
    // Opening a file with a trailing fragment succeeds and counts only whole records.
    file.Oeffnen(home.database());
    EXPECT_EQ(file.recordCount(), 2);
    TZiehung z;
    while (!file.Ende())
        file.Lesen(z);
    // The last whole record read is the 26.11.1994 draw.
    EXPECT_EQ(z.Zahlen[0], 16);
    try {
        file.Schreiben(MakeDraw({"03.12.1994", {21, 11, 17, 30, 29, 40, 31}}));
        ADD_FAILURE() << "appended behind the fragment";
    } catch (const IoError& e) {
        // The refusal names the file and the 13 bytes of the fragment.
        EXPECT_EQ(e.error(), PartialRecordRefusal(home.database(), 13));
    }
    file.Schliessen();
    // The refused write left the file byte for byte as before.
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
    EXPECT_EQ(ReadAllDraws(home.database()).size(), 2u);
}

TEST(TZiehungsDatei, MissingFileIsAnIoErrorNamingTheFile) {
    TestHome home;
    TZiehungsDatei file;
    try {
        file.Oeffnen(home.database());
        FAIL() << "no error";
    } catch (const IoError& e) {
        // The error wraps the ENOENT system error with the file name, and its first cause is
        // NoSuchFile.
        EXPECT_EQ(e.error(), SystemError(home.database(), ENOENT));
        EXPECT_EQ(e.error().causes.at(0).kind, ErrorKind::NoSuchFile);
    }
    EXPECT_THROW(ReadAllDraws(home.database()), IoError);
}

TEST(DrawSnapshot, SeesEveryWriteOfTheFile) {
    TestHome home;
    home.writeDraws({{"19.11.1994", {1, 2, 3, 4, 5, 6, 7}}});
    auto first = CurrentDraws(home.database());
    EXPECT_EQ(first->draws.size(), 1u);
    // An unchanged file returns the same shared snapshot, compared by pointer.
    EXPECT_EQ(CurrentDraws(home.database()), first);  // unchanged file: no reread
    // mainMasks has bit n set for each main number n, so numbers 1 to 6 set bits 1 to 6.
    EXPECT_EQ(first->mainMasks[0], 0b1111110u);
    home.writeDraws(
        {{"19.11.1994", {1, 2, 3, 4, 5, 6, 7}}, {"23.11.1994", {8, 9, 10, 11, 12, 13, 14}}});
    // Rewriting the file makes the next call read it again.
    EXPECT_EQ(CurrentDraws(home.database())->draws.size(), 2u);
}

TEST(KonvertiereAltdatei, CopiesSixteenByteRecordsWithDigitsZero) {
    TestHome home;
    std::string old;
    for (const MadeUpDraw& draw : {MadeUpDraw{"19.11.1994", {30, 3, 5, 44, 14, 22, 10, 4}},
                                   MadeUpDraw{"26.11.1994", {16, 6, 44, 31, 12, 15, 37, 2}}}) {
        // The full 32-byte buffer is filled, but only the first kOldSize bytes go into the old
        // file.
        std::uint8_t record[TZiehung::kSize] = {};
        MakeDraw(draw).toBytes(record);
        old.append(reinterpret_cast<const char*>(record), TZiehung::kOldSize);
    }
    home.writeFile("Zahlen.dat", old);
    ASSERT_EQ(std::filesystem::file_size(home.path("Zahlen.dat")), 32u);

    // Converts Zahlen.dat in the home folder into ZahlenUK.dat, widening each record to 32 bytes.
    EXPECT_TRUE(KonvertiereAltdatei(home.home()));
    ASSERT_EQ(std::filesystem::file_size(home.database()), 64u);
    const std::string bytes = home.readFile("ZahlenUK.dat");
    // Bytes 16 to 28 of each new record are zero, while the digit at index 7 survives the
    // conversion.
    for (int record = 0; record < 2; ++record)
        for (int i = 16; i < 29; ++i)
            EXPECT_EQ(bytes[record * 32 + i], 0);
    const auto draws = ReadAllDraws(home.database());
    EXPECT_EQ(draws[0].Zahlen[7], 4);
    EXPECT_EQ(draws[1].Zahlen[0], 16);
    // The old file is kept, and a second conversion does nothing and returns false.
    EXPECT_TRUE(std::filesystem::exists(home.path("Zahlen.dat")));
    EXPECT_FALSE(KonvertiereAltdatei(home.home()));  // done once
}

}  // namespace
}  // namespace zw
