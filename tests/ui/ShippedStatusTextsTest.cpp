#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "book/BookTexts.h"
#include "draws/ErrorTexts.h"
#include "draws/TextLines.h"
#include "evaluation/AnalysisProgress.h"
#include "evaluation/HistorySearch.h"
#include "evaluation/Positioning.h"
#include "form/DrawNavigation.h"
#include "form/DrawView.h"
#include "form/StatusTexts.h"
#include "form/Update.h"
#include "stats/StatisticFrame.h"
#include "support/TestPaths.h"
#include "ui/Localisation.h"
#include "ui/OddsPanel.h"
#include "ui/OddsTexts.h"
#include "ui/RandomnessChart.h"
#include "ui/WheelTexts.h"

// The shipped status text files: one per language of the menu, each naming every text the
// program passes to StatusText, with the same placeholders as the German text.
namespace zw {
namespace {

namespace fs = std::filesystem;

const std::string kData = test::DataDir();

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> ErrorKeys();

// Every German text written literally as StatusText's second argument (or CountText's two forms)
// in the sources, or as the text of a failure of kind Status.
std::set<std::string> TextsInSources() {
    const std::regex call(
        R"((?:StatusText\(\s*[A-Za-z_][A-Za-z_0-9.]*\s*,|ErrorKind::Status,\s*\{)\s*"((?:[^"\\]|\\.)*)\")");
    // The two forms of a sentence about a count.
    const std::regex countCall(
        R"(CountText\(\s*[^,;]+,[^,;]+,\s*"((?:[^"\\]|\\.)*)\"\s*,\s*"((?:[^"\\]|\\.)*)\")");
    std::set<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(kData + "../src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        const std::string source = Bytes(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
            texts.insert((*it)[1].str());
        for (std::sregex_iterator it(source.begin(), source.end(), countCall), end; it != end;
             ++it) {
            texts.insert((*it)[1].str());
            texts.insert((*it)[2].str());
        }
    }
    // Texts that tests compare with are named constants.
    texts.insert(kNoFurtherDraw);
    texts.insert(kNoNewerDraw);
    texts.insert(kNoOlderDraw);
    texts.insert(kNothingFound);
    texts.insert(kReadDrawsFirst);
    texts.insert(kReplayStopped);
    texts.insert(kAnalysisCancelled);
    texts.insert(kCrossSumWord);
    texts.insert(kShortDayNames);
    texts.insert(kLongDayNames);
    texts.insert(kHowToGetDraws);
    texts.insert(kOddsExpectedReturn);
    texts.insert(kOddsMeaning);
    for (const char* text : {kRowFaultCount, kRowFaultOutOfRange, kRowFaultTwice,
                             kRowFaultNotANumber, kBirthdaysReason, kEvenStepsReason,
                             kFamousRowReason, kLastDrawRepeatedReason, kPublishedWheelReason})
        texts.insert(text);
    for (const char* text : kFamousRowTexts)
        texts.insert(text);
    for (const char* text :
         {kOddsExpectedReturnWithJackpot, kPopularRowWithJackpot, kJackpotNotANumber,
          kSoldRowsNotANumber, kSoldFewerThanOurs, kJackpotNeedsBoth, kOddsOutcomesLine, kGapLine})
        texts.insert(text);
    for (const char* text :
         {kUpdateCurrent, kUpdateNewDraws, kUpdateStopped, kUpdateStoredCount, kUpdateAnsweredWith,
          kUpdateEmptyReply, kUpdateUnreadable, kUpdateTooManyRounds, kUpdateSameDrawTwice,
          kUpdateOtherNumbers, kUpdateChangedMeanwhile, kUpdateNotADrawService, kUpdateNotOfItsGame,
          kUpdateOnlyDrawDays, kDateListNotOffered, kDateListTooLarge, kDateListUnreadable,
          kDateListEmpty, kDateListAfterToday})
        texts.insert(text);
    for (const char* text :
         {kVerdictTooFewDraws, kVerdictLooksRandom, kVerdictChanceFinding, kVerdictNotRandom,
          kChiSquareLine, kOverdueLine, kLongestGapLine, kRandomnessCaption, kRandomnessCounted,
          kRandomnessLeftOutBefore, kRandomnessLeftOutBeforeOne, kRandomnessLeftOutFrom,
          kRandomnessLeftOutFromOne, kStatisticsMixGames})
        texts.insert(text);
    for (const char* text : {kWheelFileNotANumber,
                             kWheelFileOutOfRange,
                             kWheelFileTwice,
                             kWheelFileCount,
                             kWheelFileRefused,
                             kWheelPoolTooSmall,
                             kWheelPoolNotANumber,
                             kWheelPoolTwice,
                             kWheelPoolOutsideGame,
                             kWheelNotAGuarantee,
                             kWheelKeyNotANumber,
                             kWheelKeyTwice,
                             kWheelKeyOutsidePool,
                             kWheelImpossibleGuarantee,
                             kWheelTooManyKeys,
                             kWheelNoConstruction,
                             kWheelCancelledComplete,
                             kWheelCancelledWithHoles,
                             kWheelBudgetEndedWithHoles,
                             kWheelHistory,
                             kWheelHistoryPriced,
                             kWheelHistoryUnpriced,
                             kWheelHistoryUnplayable,
                             kWheelRowsOutsidePool,
                             kWheelExpectedValue,
                             kWheelSummary,
                             kWheelCondition,
                             kWheelHoles,
                             kWheelFaultyRow,
                             kWheelBounds,
                             kWheelRowsAndStake,
                             kWheelPayout,
                             kWheelPayoutEveryDraw,
                             kWheelExpectedLoss,
                             kWheelSameAsPSix,
                             kWheelCoverage,
                             kWheelCutShort,
                             kWheelBusySearch,
                             kWheelTooManyBestRows})
        texts.insert(text);
    for (const char* text : book::kBookTexts)
        texts.insert(text);
    for (const std::string& text : ErrorKeys())
        texts.insert(text);
    return texts;
}

// The German texts of the error kinds that have words (not "%1: %2" alone).
std::vector<std::string> ErrorKeys() {
    std::vector<std::string> keys;
    for (const ErrorTemplate& t : ErrorTemplates())
        if (std::regex_search(t.german, std::regex("[A-Za-z]")))
            keys.push_back(t.german);
    return keys;
}

std::map<std::string, std::string> Entries(const std::string& code) {
    std::map<std::string, std::string> entries;
    std::string bytes = Bytes(kData + "land/status.txt." + code);
    if (bytes.rfind("\xEF\xBB\xBF", 0) != 0)
        bytes.insert(0, "\xEF\xBB\xBF");  // UTF-8 with or without the mark
    for (const std::string& line : SplitLines(DecodeText(bytes, CodePage::Windows1252))) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        EXPECT_NE(equals, std::string::npos) << code << ": " << line;
        if (equals != std::string::npos)
            entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entries;
}

std::multiset<std::string> Placeholders(const std::string& text) {
    const std::regex placeholder("%[1-9]");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

TEST(ShippedStatusTexts, EveryLanguageTranslatesEveryTextWithItsPlaceholders) {
    const std::set<std::string> texts = TextsInSources();
    ASSERT_FALSE(texts.empty());
    const auto german = Entries("de");
    for (const Language& language : kLanguages) {
        const auto entries = Entries(language.code);
        std::set<std::string> keys;
        for (const auto& [key, translation] : entries) {
            keys.insert(key);
            EXPECT_FALSE(translation.empty()) << language.code << ": " << key;
            EXPECT_EQ(Placeholders(translation), Placeholders(key)) << language.code << ": " << key;
        }
        // The same texts in every file, and every text the program asks for.
        std::set<std::string> germanKeys;
        for (const auto& entry : german)
            germanKeys.insert(entry.first);
        EXPECT_EQ(keys, germanKeys) << language.code;
        for (const std::string& text : texts)
            EXPECT_TRUE(keys.count(text)) << language.code << " lacks: " << text;
    }
}

// The service logs the English words of the table: the English file says the same.
TEST(ShippedStatusTexts, TheEnglishFileGivesTheErrorKindsTheirEnglishWords) {
    const auto english = Entries("en");
    for (const ErrorTemplate& t : ErrorTemplates()) {
        const auto it = english.find(t.german);
        if (it != english.end()) {
            EXPECT_EQ(it->second, t.english) << t.german;
        }
    }
}

}  // namespace
}  // namespace zw
