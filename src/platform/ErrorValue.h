#pragma once
// A failure as a value: what went wrong (its kind) and the values it names (a path, a line, a
// number, a server). The words are made only where the failure is shown, in the language chosen
// there (platform/ErrorTexts.h); below that, code passes the value on and tests compare kinds and
// arguments.
#include <string>
#include <utility>
#include <vector>

namespace zw {

enum class ErrorKind {
    // Words made elsewhere (a library's message, a text already in the chosen language): %1.
    Text,
    // A text of the status text tables, args[0] its German text, the rest its values.
    Status,
    // The causes one after the other, separated by "; ".
    List,

    // "<path>: <what the system said>"; the cause is one of the next kinds or Text.
    System,
    NoSuchFile,
    AccessDenied,
    NoSpace,
    ReadOnlyFileSystem,
    TooManyLinks,
    NotAFolder,
    DiskFault,

    // The draw file and the files beside it.
    IsFolder,
    NotRegularFile,
    FileTooBig,
    FileReadOnly,
    FileNotOpen,
    ReadPastEnd,
    FolderNotWritable,
    LockBusy,
    LockIsLink,
    ChangedMeanwhile,
    TooManyRecords,
    OldDatabaseWaits,
    OldDatabaseNotConverted,

    NotAWebAddress,
    DocumentMissing,

    // Draws typed in or merged.
    NightFull,
    DrawAlreadyStored,
    NoSuchRound,
    DamagedDatabase,
    DamagedAtStart,
    DamageAt,
    DamageMore,
    DateNotFinite,
    DateOutOfRange,
    NumberOutOfRange,
    BonusOutOfRange,
    NumberOutsideGame,
    BonusOutsideGame,
    NumberDrawnTwice,
    DateOutOfOrder,
    ThirdRound,
    SameDrawTwice,

    // Draw lists (CSV).
    InFile,
    AtLine,
    CsvHeaderMissing,
    CsvColumnMissing,
    CsvTooFewColumns,
    CsvBadDate,
    CsvDateWithoutYear,
    CsvDateBeforeFirst,
    CsvDateAfterToday,
    CsvBadNumber,
    CsvNumberOutsideGame,
    CsvNumberTwice,
    CsvBonusDrawn,
    CsvBadDrawNumber,

    // Typed values.
    NotAnInteger,

    // The settings file.
    SettingsUnread,
    SettingsKeptUnread,

    // Questions the command line cannot put to anybody.
    NotConfirmed,
    NoAnswerGiven,

    // Requests to a server.
    HttpNotStarted,
    HttpCancelled,
    HttpTimedOut,
    HttpTooBig,
    HttpNoAnswer,
    HttpViaProxy,

    // The player's book and its CSV files.
    BookCsvBadField,
    BookCsvNoHeader,
    BookCsvFieldCount,
    BookDamaged,
    BookNotOurs,
    BookNewer,
    BookNotSqlite,
    BookBusy,
    BookDatabaseFailed,

    // Tickets, tip sheets and tip files.
    FileAtLine,
    TicketWithoutRows,
    TicketTooManyRows,
    TicketStartBeforeGame,
    TicketStartTooLate,
    TicketDrawCount,
    TicketRound,
    TicketPrice,
    TicketJackpot,
    TicketBadRow,
    TicketStartNotADate,
    TicketNoPlayDay,
    TicketPriceNotAnAmount,
    TipSheetRowLeftOut,
    TipSheetWithoutRows,
    WheelWithoutRows,
    TipFileBadRow,
    TipFileWithoutRows,
    TipFileNotAFile,
    TipFileTooBig,

    // The draw file, its undo, and the rows of the tip sheet.
    PartialRecordAtEnd,
    FileEndsInRecord,
    ShownDrawGone,
    UndoChangedMeanwhile,
    LockedRowIncomplete,
    RowNotSix,

    // The update server and its proxy.
    BadUpdateServer,
    BadProxyPort,

    // A wrong command, option or value on the command line.
    UsageNeeds,
    UsageNeedsValue,
    UsageNotAnAssignment,
    UsageUnexpectedArgument,
    UsageNotOneOf,
    UsageNotADate,
    UsageEarliestDate,
    UsageNotAWholeNumber,
    UsageNotInRange,
    UsageNotAtLeastOne,
    UsageNotAPositiveNumber,
    UsageNegative,
    UsageNotAPrice,
    UsageNotAJackpotShare,
    UsageUnknownName,
    UsageGoTogether,
    UsageDoNotGoTogether,
    UsagePoolMissing,
    UsageGuaranteeMissing,
    UsageRowsBeyondPool,
    UsageExportHasNoJson,
    UsagePngNotForRandomness,
    UsagePngNeedsWindowBuild,
};

struct ErrorValue {
    ErrorKind kind = ErrorKind::Text;
    std::vector<std::string> args;
    // Failures named inside this one ("line 3: " and why): their words fill the placeholders
    // after those of args.
    std::vector<ErrorValue> causes;

    ErrorValue() = default;
    ErrorValue(ErrorKind k, std::vector<std::string> a = {}, std::vector<ErrorValue> c = {})
        : kind(k), args(std::move(a)), causes(std::move(c)) {}

    bool operator==(const ErrorValue&) const = default;
};

// Words that need no translation (or already have it).
inline ErrorValue PlainError(std::string text) {
    return {ErrorKind::Text, {std::move(text)}};
}

}  // namespace zw
