#include "platform/ErrorTexts.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "platform/FillIn.h"

namespace zw {

namespace {

using K = ErrorKind;

// The name of an enumerator and the enumerator, written once.
#define KIND(k) K::k, #k

// Name (the key into the status text tables), German text and English text of every kind.
const std::vector<ErrorTemplate> kTemplates = {
    {KIND(System), "%1: %2", "%1: %2"},
    {KIND(NoSuchFile), "Datei oder Ordner nicht vorhanden", "No such file or folder"},
    {KIND(AccessDenied), "Zugriff verweigert", "Access denied"},
    {KIND(NoSpace), "Kein Platz mehr auf dem Datenträger", "No space left on the disk"},
    {KIND(ReadOnlyFileSystem), "Das Dateisystem ist nur lesbar", "The file system is read-only"},
    {KIND(TooManyLinks), "Zu viele symbolische Verweise", "Too many symbolic links"},
    {KIND(NotAFolder), "Ein Teil des Pfads ist kein Ordner", "A part of the path is not a folder"},
    {KIND(DiskFault), "Ein-/Ausgabefehler des Datenträgers", "Input/output error of the disk"},

    {KIND(IsFolder), "%1: ist ein Ordner, keine Datei", "%1: is a folder, not a file"},
    {KIND(NotRegularFile), "%1: ist keine normale Datei (Gerät, Pipe oder Socket)",
     "%1: is not a plain file (device, pipe or socket)"},
    {KIND(FileTooBig), "%1: Datei ist zu groß (mehr als %2 Bytes)",
     "%1: file is too large (more than %2 bytes)"},
    {KIND(FileReadOnly), "%1: Datei ist schreibgeschützt und bleibt unverändert",
     "%1: file is write-protected and stays unchanged"},
    {KIND(FileNotOpen), "%1: Datei ist nicht geöffnet", "%1: file is not open"},
    {KIND(ReadPastEnd), "%1: Lesen über das Dateiende hinaus", "%1: read past the end of the file"},
    {KIND(FolderNotWritable),
     "%1: In diesem Ordner kann keine Datei angelegt werden (%3); %2 bleibt unverändert.",
     "%1: no file can be created in this folder (%3); %2 stays unchanged."},
    {KIND(LockBusy),
     "%1: Ein anderes Programm ändert diese Datei gerade. Bitte versuchen Sie es in einem Moment "
     "noch einmal.",
     "%1: another program is changing this file right now. Please try again in a moment."},
    {KIND(LockIsLink),
     "%1: ist ein symbolischer Verweis, keine Sperrdatei; Ziehwerk folgt ihm nicht. Entfernen Sie "
     "den Verweis.",
     "%1: is a symbolic link, not a lock file; Ziehwerk does not follow it. Remove the link."},
    {KIND(ChangedMeanwhile),
     "%1: Die Datei wurde inzwischen von einem anderen Programm geändert. Es wurde nichts "
     "geschrieben; bitte versuchen Sie es noch einmal.",
     "%1: another program has changed the file meanwhile. Nothing was written; please try "
     "again."},
    {KIND(TooManyRecords),
     "%1: mehr als 1.000.000 Datensätze – beschädigt oder keine Ziehungsdatei",
     "%1: more than 1,000,000 records – damaged or not a draw file"},
    {KIND(OldDatabaseWaits),
     "%1: nicht angelegt, denn die alte Ziehungsdatei \"Zahlen.dat\" wird beim nächsten Start "
     "umgewandelt; es wurde nichts geschrieben.",
     "%1: not created, because the old draw file \"Zahlen.dat\" is converted at the next start; "
     "nothing was written."},
    {KIND(OldDatabaseNotConverted),
     "Die alte Ziehungsdatei \"Zahlen.dat\" konnte nicht umgewandelt werden; beim nächsten Start "
     "wird es erneut versucht. %1",
     "The old draw file \"Zahlen.dat\" could not be converted; it is tried again at the next "
     "start. %1"},
    {KIND(NotAWebAddress),
     "Die Adresse \"%1\" wird nicht geöffnet: nur Adressen mit http:// oder https:// werden im "
     "Browser geöffnet.",
     "The address \"%1\" is not opened: only addresses with http:// or https:// are opened in "
     "the browser."},
    {KIND(DocumentMissing), "Die Datei \"%1\" ist nicht vorhanden.",
     "The file \"%1\" is not there."},

    {KIND(NightFull), "Der %1 hat schon %2 Ziehungen; eine weitere ist nicht möglich",
     "%1 already has %2 draws; no further one is possible"},
    {KIND(DrawAlreadyStored), "Diese Ziehung ist am %1 schon gespeichert; nichts geändert",
     "This draw is already stored on %1; nothing changed"},
    {KIND(NoSuchRound), "Es gibt keine %1. Ziehung am %2; nichts geändert",
     "There is no draw %1 on %2; nothing changed"},
    {KIND(DamagedDatabase), "%1 enthält beschädigte Datensätze (%2); es wird nichts importiert.",
     "%1 holds damaged records (%2); nothing is imported."},
    {KIND(DamagedAtStart),
     "Die Datenbank %1 enthält beschädigte Datensätze (%2): %3. Ein Import wird abgelehnt, bis "
     "die Datei ersetzt ist.",
     "The database %1 holds damaged records (%2): %3. An import is refused until the file is "
     "replaced."},
    {KIND(DamageAt), "Position %1: %2", "Position %1: %2"},
    {KIND(DamageMore), "und %1 weitere", "and %1 more"},
    {KIND(DateNotFinite), "Datum ist keine endliche Zahl", "date is not a finite number"},
    {KIND(DateOutOfRange), "Datum liegt nicht zwischen %1 und %2", "date is not between %1 and %2"},
    {KIND(NumberOutOfRange), "Zahl %1 (%2) liegt nicht zwischen 1 und 59",
     "number %1 (%2) is not between 1 and 59"},
    {KIND(BonusOutOfRange), "Zusatzzahl (%1) liegt nicht zwischen 1 und 59",
     "bonus ball (%1) is not between 1 and 59"},
    {KIND(NumberOutsideGame), "Zahl %1 (%2) gab es im Spiel 6 aus %3 dieses Tages nicht",
     "number %1 (%2) did not exist in the game of that day, 6 from %3"},
    {KIND(BonusOutsideGame), "Zusatzzahl (%1) gab es im Spiel 6 aus %2 dieses Tages nicht",
     "bonus ball (%1) did not exist in the game of that day, 6 from %2"},
    {KIND(NumberDrawnTwice), "Zahl %1 ist zweimal gezogen", "number %1 is drawn twice"},
    {KIND(DateOutOfOrder),
     "Datum %1 steht hinter einer späteren Ziehung (%2): nicht in Datumsfolge",
     "date %1 stands behind a later draw (%2): not in date order"},
    {KIND(ThirdRound), "dritte Ziehung am %1", "third draw on %1"},
    {KIND(SameDrawTwice), "dieselbe Ziehung am %1 zweimal", "the same draw twice on %1"},

    {KIND(InFile), "%1, %2", "%1, %2"},
    {KIND(AtLine), "Zeile %1: %2", "Line %1: %2"},
    {KIND(CsvHeaderMissing), "Kopfzeile fehlt", "header line missing"},
    {KIND(CsvColumnMissing), "Spalte \"%1\" fehlt im Kopf", "column \"%1\" missing in the header"},
    {KIND(CsvTooFewColumns), "zu wenige Spalten", "too few columns"},
    {KIND(CsvBadDate), "ungültiges Datum \"%1\"", "invalid date \"%1\""},
    {KIND(CsvDateWithoutYear), "Datum \"%1\" ohne vierstellige Jahreszahl",
     "date \"%1\" without a four-digit year"},
    {KIND(CsvDateBeforeFirst), "Datum \"%1\" liegt vor der ersten Ziehung am %2",
     "date \"%1\" is before the first draw on %2"},
    {KIND(CsvDateAfterToday), "Datum \"%1\" liegt nach dem heutigen Tag (%2)",
     "date \"%1\" is after today (%2)"},
    {KIND(CsvBadNumber), "ungültige Zahl \"%1\"", "invalid number \"%1\""},
    {KIND(CsvNumberOutsideGame), "Zahl %1 gab es am %2 nicht: Damals wurde 6 aus %3 gespielt",
     "number %1 did not exist on %2: the game was 6 from %3 then"},
    {KIND(CsvNumberTwice), "Zahl %1 doppelt", "number %1 twice"},
    {KIND(CsvBonusDrawn), "Zusatzzahl %1 ist auch gezogen", "bonus ball %1 is also drawn"},
    {KIND(CsvBadDrawNumber), "ungültige Ziehungsnummer \"%1\"", "invalid draw number \"%1\""},

    {KIND(NotAnInteger), "'%1' ist kein gültiger Integerwert", "'%1' is not a valid whole number"},

    {KIND(SettingsUnread),
     "Die Einstellungen konnten nicht gelesen werden (%1). Das Programm startet mit den "
     "vorgegebenen Einstellungen und überschreibt die Datei nicht.",
     "The settings could not be read (%1). The program starts with the default settings and "
     "does not overwrite the file."},
    {KIND(SettingsKeptUnread),
     "Die Einstellungen werden nicht gespeichert, damit die Datei, die nicht gelesen werden "
     "konnte, erhalten bleibt: %1",
     "The settings are not saved, so that the file that could not be read is kept: %1"},

    {KIND(NotConfirmed),
     "Nicht bestätigt: dieser Schritt vernichtet Daten und braucht --answer yes (oder ein y am "
     "Terminal); es wurde nichts geändert.",
     "Not confirmed: this step destroys data and needs --answer yes (or y typed on a terminal); "
     "nothing was changed."},
    {KIND(NoAnswerGiven), "(keine Antwort auf diese Frage gegeben; nichts gewählt)",
     "(no answer given for this question; nothing chosen)"},

    {KIND(HttpNotStarted), "Der HTTP-Client konnte nicht gestartet werden",
     "The HTTP client could not be started"},
    {KIND(HttpCancelled), "Die Anfrage an %1 wurde abgebrochen", "The request to %1 was cancelled"},
    {KIND(HttpTimedOut), "Zeitüberschreitung: %1 hat nicht innerhalb von %2 geantwortet",
     "Timeout: %1 did not answer within %2"},
    {KIND(HttpTooBig), "Die Antwort von %1 ist größer als %2 und wurde verworfen",
     "The answer from %1 is larger than %2 and was discarded"},
    {KIND(HttpNoAnswer), "Keine Antwort von %1: %2", "No answer from %1: %2"},
    {KIND(HttpViaProxy), "%1 (über den Proxy %2)", "%1 (through the proxy %2)"},

    {KIND(BookCsvBadField), "Feld %1: „%2“ ist kein gültiger Wert.",
     "Field %1: “%2” is not a valid value."},
    {KIND(BookCsvNoHeader), "%1, Zeile %2: keine Kopfzeile „%3“; die Datei ist kein Spielbuch.",
     "%1, line %2: no header line “%3”; the file is not a book."},
    {KIND(BookCsvFieldCount), "%1 Felder statt %2 (oder ein offenes Anführungszeichen).",
     "%1 fields instead of %2 (or an unclosed quotation mark)."},
    {KIND(BookDamaged), "Das Spielbuch %1 ist beschädigt (%2). Es wird nicht verändert.",
     "The book %1 is damaged (%2). It is left unchanged."},
    {KIND(BookNotOurs),
     "%1 ist eine Datenbank, aber kein Spielbuch von Ziehwerk. Sie wird nicht verändert.",
     "%1 is a database, but not a Ziehwerk book. It is left unchanged."},
    {KIND(BookNewer),
     "Das Spielbuch %1 stammt von einer neueren Version von Ziehwerk (Aufbau %2; dieses Programm "
     "kennt bis %3). Es wird nicht verändert.",
     "The book %1 comes from a newer version of Ziehwerk (layout %2; this program knows up to %3). "
     "It is left unchanged."},
    {KIND(BookNotSqlite),
     "%1 ist keine SQLite-Datenbank und damit kein Spielbuch. Die Datei wird nicht verändert.",
     "%1 is not an SQLite database and so not a book. The file is left unchanged."},
    {KIND(BookBusy),
     "Das Spielbuch %1 wird gerade von einem anderen Programm benutzt. Bitte später noch einmal "
     "versuchen.",
     "The book %1 is being used by another program. Please try again later."},
    {KIND(BookDatabaseFailed), "Spielbuch %1: %2", "Book %1: %2"},

    {KIND(FileAtLine), "%1, Zeile %2: %3", "%1, line %2: %3"},
    {KIND(TicketWithoutRows), "Der Schein hat keine Reihe.", "The ticket has no line."},
    {KIND(TicketTooManyRows), "Der Schein hat %1 Reihen; mehr als %2 nimmt das Spielbuch nicht.",
     "The ticket has %1 lines; the book takes no more than %2."},
    {KIND(TicketStartBeforeGame), "Startdatum %1: vor der ersten Ziehung des Spiels (%2).",
     "Start date %1: before the game's first draw (%2)."},
    {KIND(TicketStartTooLate), "Startdatum %1: mehr als ein Jahr nach heute.",
     "Start date %1: more than a year after today."},
    {KIND(TicketDrawCount), "Ziehungen: %1 ist keine Anzahl von 1 bis %2.",
     "Draws: %1 is not a number from 1 to %2."},
    {KIND(TicketRound), "Runde: %1 ist weder 1 noch 2.", "Round: %1 is neither 1 nor 2."},
    {KIND(TicketPrice), "Preis: %1 GBP ist kein Preis einer Reihe.",
     "Price: %1 GBP is not the price of a line."},
    {KIND(TicketJackpot), "Jackpot: %1 GBP ist kein Jackpotanteil.",
     "Jackpot: %1 GBP is not a jackpot share."},
    {KIND(TicketBadRow),
     "Reihe %1 (%2) ist keine Reihe aus sechs verschiedenen Zahlen von 1 bis %3.",
     "Line %1 (%2) is not a line of six different numbers from 1 to %3."},
    {KIND(TicketStartNotADate), "Startdatum: kein gültiges Datum.",
     "Start date: not a valid date."},
    {KIND(TicketNoPlayDay), "Gespielte Tage: weder Mittwoch noch Samstag gewählt.",
     "Days played: neither Wednesday nor Saturday chosen."},
    {KIND(TicketPriceNotAnAmount), "Preis: „%1“ ist kein Betrag in GBP.",
     "Price: “%1” is not an amount in GBP."},
    {KIND(TipSheetRowLeftOut), "Tippschein, Reihe %1: %2", "Tip sheet, line %1: %2"},
    {KIND(TipSheetWithoutRows), "Der Tippschein hat keine Reihe.", "The tip sheet has no line."},
    {KIND(WheelWithoutRows), "Auf der Seite Systeme gibt es noch kein System mit Reihen.",
     "The page Wheels has no wheel with lines yet."},
    {KIND(TipFileBadRow), "%1: Zeile %2 ist keine Reihe aus sechs Zahlen von 1 bis 59.",
     "%1: line %2 is not a line of six numbers from 1 to 59."},
    {KIND(TipFileWithoutRows), "%1: die Tippdatei hat keine Reihe.",
     "%1: the tip file has no line."},
    {KIND(TipFileNotAFile), "%1: keine Datei", "%1: not a file"},
    {KIND(TipFileTooBig), "%1: zu groß für eine Tippdatei", "%1: too large for a tip file"},

    {KIND(PartialRecordAtEnd), "unvollständiger Datensatz am Dateiende (%1 von %2 Bytes)",
     "incomplete record at the end of the file (%1 of %2 bytes)"},
    {KIND(FileEndsInRecord),
     "%1 endet mitten in einem Datensatz (%2 Bytes); die Datei bleibt, wie sie ist.",
     "%1 ends in the middle of a record (%2 bytes); the file is left as it is."},
    {KIND(ShownDrawGone), "Die angezeigte Ziehung ist nicht mehr gespeichert; nichts gelöscht",
     "The draw shown is no longer stored; nothing deleted"},
    {KIND(UndoChangedMeanwhile),
     "%1: Die Datei wurde inzwischen von einem anderen Programm geändert. Dieser Schritt kann "
     "nicht mehr rückgängig gemacht werden und ist verworfen; die Datei bleibt, wie sie ist.",
     "%1: another program has changed the file meanwhile. This step can no longer be undone and "
     "has been dropped; the file is left as it is."},
    {KIND(LockedRowIncomplete), "%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.",
     "%1. %2 is locked but does not hold six numbers."},
    {KIND(RowNotSix), "Die %1. Reihe hat keine sechs Zahlen: füllen oder leeren Sie sie.",
     "Line %1 does not hold six numbers: fill it or clear it."},

    {KIND(BadUpdateServer), "Ungültiger Aktualisierungsserver „%1“ (http(s)://Rechner[:Port])",
     "Invalid update server “%1” (http(s)://host[:port])"},
    {KIND(BadProxyPort), "Proxy-Port %1 liegt nicht zwischen 1 und 65535",
     "Proxy port %1 is not between 1 and 65535"},

    {KIND(UsageNeeds), "%1 braucht %2", "%1 needs %2"},
    {KIND(UsageNeedsValue), "%1 braucht einen Wert", "%1 needs a value"},
    {KIND(UsageNotAnAssignment), "%1: „%2“ hat nicht die Form NAME=WERT",
     "%1: \"%2\" is not of the form NAME=VALUE"},
    {KIND(UsageUnexpectedArgument), "unerwartetes Argument „%1“", "unexpected argument \"%1\""},
    {KIND(UsageNotOneOf), "%1: „%2“ ist keins von: %3", "%1: \"%2\" is none of: %3"},
    {KIND(UsageNotADate), "„%1“ ist kein Datum (yyyy-mm-dd oder dd.mm.yyyy)",
     "\"%1\" is not a date (yyyy-mm-dd or dd.mm.yyyy)"},
    {KIND(UsageEarliestDate), "%1: das früheste Datum ist der %2", "%1: the earliest date is %2"},
    {KIND(UsageNotAWholeNumber), "%1: „%2“ ist keine ganze Zahl",
     "%1: \"%2\" is not a whole number"},
    {KIND(UsageNotInRange), "%1: „%2“ ist keine ganze Zahl von %3 bis %4",
     "%1: \"%2\" is not a whole number from %3 to %4"},
    {KIND(UsageNotAtLeastOne), "%1: „%2“ ist keine ganze Zahl ab 1",
     "%1: \"%2\" is not a whole number of 1 or more"},
    {KIND(UsageNotAPositiveNumber), "%1: „%2“ ist keine positive Zahl",
     "%1: \"%2\" is not a positive number"},
    {KIND(UsageNegative), "%1 darf nicht negativ sein", "%1 must not be negative"},
    {KIND(UsageNotAPrice), "%1: „%2“ ist kein positiver Betrag in GBP (etwa 2 oder 2.50)",
     "%1: \"%2\" is not a positive amount in GBP (as 2 or 2.50)"},
    {KIND(UsageNotAJackpotShare), "%1: „%2“ ist kein Betrag in GBP (etwa 125000.50; 0 löscht ihn)",
     "%1: \"%2\" is not an amount in GBP (as 125000.50, 0 to clear)"},
    {KIND(UsageUnknownName), "%1: unbekannter Name „%2“", "%1: unknown name \"%2\""},
    {KIND(UsageGoTogether), "%1 und %2 gehen nur zusammen", "%1 and %2 go together"},
    {KIND(UsageDoNotGoTogether), "%1 und %2 gehen nicht zusammen", "%1 and %2 do not go together"},
    {KIND(UsagePoolMissing), "--pool fehlt (Zahlen und Bereiche, etwa 1-20 oder 3,7,11-19)",
     "--pool is missing (numbers and ranges, as 1-20 or 3,7,11-19)"},
    {KIND(UsageGuaranteeMissing), "--guarantee fehlt (TifP, etwa 3if4)",
     "--guarantee is missing (TifP, as 3if4)"},
    {KIND(UsageRowsBeyondPool), "%1: %2 sind mehr als die %3 verschiedenen Reihen des Pools",
     "%1: %2 is more than the %3 different rows of the pool"},
    {KIND(UsageExportHasNoJson), "export schreibt CSV und hat keine JSON-Form",
     "export writes CSV and has no JSON form"},
    {KIND(UsagePngNotForRandomness), "stats randomness: --png gibt es für die Zufallstests nicht",
     "stats randomness: --png is not available for the tests of chance"},
    {KIND(UsagePngNeedsWindowBuild),
     "--png braucht die Fensterfassung: dieses ziehwerk-cli wurde ohne Qt Charts gebaut",
     "--png needs the window build: this ziehwerk-cli was built without Qt Charts"},
};

#undef KIND

const ErrorTemplate* templateOf(ErrorKind kind) {
    const auto it = std::find_if(kTemplates.begin(), kTemplates.end(),
                                 [kind](const ErrorTemplate& t) { return t.kind == kind; });
    return it == kTemplates.end() ? nullptr : &*it;
}

// The words under key in the chosen language, else german.
std::string lookUp(const FindTranslation& find, const std::string& key, const std::string& german) {
    const std::string* translation = find(key);
    return translation ? *translation : german;
}

std::string words(const ErrorValue& error, const FindTranslation& find, bool english) {
    std::vector<std::string> values;
    const auto start = error.kind == K::Status && !error.args.empty() ? 1 : 0;
    values.insert(values.end(), error.args.begin() + start, error.args.end());
    for (const ErrorValue& cause : error.causes)
        values.push_back(words(cause, find, english));
    switch (error.kind) {
        case K::Text:
            return error.args.empty() ? std::string() : error.args.front();
        case K::Status:
            return error.args.empty()
                       ? std::string()
                       : FillInAll(lookUp(find, error.args[0], error.args[0]), values);
        case K::List: {
            std::string text;
            for (std::size_t i = 0; i < values.size(); ++i)
                text += (i ? "; " : "") + values[i];
            return text;
        }
        default:
            break;
    }
    const ErrorTemplate* t = templateOf(error.kind);
    if (!t)
        return std::string();
    if (english)
        return FillInAll(t->english, values);
    return FillInAll(NeedsTranslation(*t) ? lookUp(find, t->name, t->german) : t->german, values);
}

}  // namespace

const std::vector<ErrorTemplate>& ErrorTemplates() {
    return kTemplates;
}

std::string GermanTemplate(ErrorKind kind) {
    const ErrorTemplate* t = templateOf(kind);
    return t ? t->german : "%1";
}

std::string KindName(ErrorKind kind) {
    const ErrorTemplate* t = templateOf(kind);
    return t ? t->name : "";
}

std::string GermanOfKey(const std::string& key) {
    const auto it = std::find_if(kTemplates.begin(), kTemplates.end(),
                                 [&key](const ErrorTemplate& t) { return key == t.name; });
    return it == kTemplates.end() ? key : it->german;
}

bool NeedsTranslation(const ErrorTemplate& t) {
    // A text of placeholders and punctuation only reads the same in every language.
    const std::string_view text = t.german;
    return std::any_of(text.begin(), text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
}

std::string ErrorWords(const ErrorValue& error, const FindTranslation& find) {
    return words(error, find, false);
}

std::string GermanWords(const ErrorValue& error) {
    return words(
        error, [](const std::string&) -> const std::string* { return nullptr; }, false);
}

std::string EnglishWords(const ErrorValue& error) {
    // A Status text has no English here: the service never makes one.
    return words(
        error, [](const std::string&) -> const std::string* { return nullptr; }, true);
}

std::ostream& operator<<(std::ostream& out, const ErrorValue& error) {
    return out << GermanWords(error);
}

}  // namespace zw
