#include "draws/ErrorTexts.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "draws/StatusTextTable.h"

namespace zw {

namespace {

using K = ErrorKind;

// German text (the key into the status text tables) and English text of every kind.
const std::vector<ErrorTemplate> kTemplates = {
    {K::System, "%1: %2", "%1: %2"},
    {K::NoSuchFile, "Datei oder Ordner nicht vorhanden", "No such file or folder"},
    {K::AccessDenied, "Zugriff verweigert", "Access denied"},
    {K::NoSpace, "Kein Platz mehr auf dem Datenträger", "No space left on the disk"},
    {K::ReadOnlyFileSystem, "Das Dateisystem ist nur lesbar", "The file system is read-only"},
    {K::TooManyLinks, "Zu viele symbolische Verweise", "Too many symbolic links"},
    {K::NotAFolder, "Ein Teil des Pfads ist kein Ordner", "A part of the path is not a folder"},
    {K::DiskFault, "Ein-/Ausgabefehler des Datenträgers", "Input/output error of the disk"},

    {K::IsFolder, "%1: ist ein Ordner, keine Datei", "%1: is a folder, not a file"},
    {K::NotRegularFile, "%1: ist keine normale Datei (Gerät, Pipe oder Socket)",
     "%1: is not a plain file (device, pipe or socket)"},
    {K::FileTooBig, "%1: Datei ist zu groß (mehr als %2 Bytes)",
     "%1: file is too large (more than %2 bytes)"},
    {K::FileReadOnly, "%1: Datei ist schreibgeschützt und bleibt unverändert",
     "%1: file is write-protected and stays unchanged"},
    {K::FileNotOpen, "%1: Datei ist nicht geöffnet", "%1: file is not open"},
    {K::ReadPastEnd, "%1: Lesen über das Dateiende hinaus", "%1: read past the end of the file"},
    {K::FolderNotWritable,
     "%1: In diesem Ordner kann keine Datei angelegt werden (%3); %2 bleibt unverändert.",
     "%1: no file can be created in this folder (%3); %2 stays unchanged."},
    {K::LockBusy,
     "%1: Ein anderes Programm ändert diese Datei gerade. Bitte versuchen Sie es in einem Moment "
     "noch einmal.",
     "%1: another program is changing this file right now. Please try again in a moment."},
    {K::LockIsLink,
     "%1: ist ein symbolischer Verweis, keine Sperrdatei; Ziehwerk folgt ihm nicht. Entfernen Sie "
     "den Verweis.",
     "%1: is a symbolic link, not a lock file; Ziehwerk does not follow it. Remove the link."},
    {K::ChangedMeanwhile,
     "%1: Die Datei wurde inzwischen von einem anderen Programm geändert. Es wurde nichts "
     "geschrieben; bitte versuchen Sie es noch einmal.",
     "%1: another program has changed the file meanwhile. Nothing was written; please try "
     "again."},
    {K::TooManyRecords, "%1: mehr als 1.000.000 Datensätze – beschädigt oder keine Ziehungsdatei",
     "%1: more than 1,000,000 records – damaged or not a draw file"},
    {K::OldDatabaseWaits,
     "%1: nicht angelegt, denn die alte Ziehungsdatei \"Zahlen.dat\" wird beim nächsten Start "
     "umgewandelt; es wurde nichts geschrieben.",
     "%1: not created, because the old draw file \"Zahlen.dat\" is converted at the next start; "
     "nothing was written."},
    {K::OldDatabaseNotConverted,
     "Die alte Ziehungsdatei \"Zahlen.dat\" konnte nicht umgewandelt werden; beim nächsten Start "
     "wird es erneut versucht. %1",
     "The old draw file \"Zahlen.dat\" could not be converted; it is tried again at the next "
     "start. %1"},
    {K::NotAWebAddress,
     "Die Adresse \"%1\" wird nicht geöffnet: nur Adressen mit http:// oder https:// werden im "
     "Browser geöffnet.",
     "The address \"%1\" is not opened: only addresses with http:// or https:// are opened in "
     "the browser."},
    {K::DocumentMissing, "Die Datei \"%1\" ist nicht vorhanden.", "The file \"%1\" is not there."},

    {K::NightFull, "Der %1 hat schon %2 Ziehungen; eine weitere ist nicht möglich",
     "%1 already has %2 draws; no further one is possible"},
    {K::DrawAlreadyStored, "Diese Ziehung ist am %1 schon gespeichert; nichts geändert",
     "This draw is already stored on %1; nothing changed"},
    {K::NoSuchRound, "Es gibt keine %1. Ziehung am %2; nichts geändert",
     "There is no draw %1 on %2; nothing changed"},
    {K::DamagedDatabase, "%1 enthält beschädigte Datensätze (%2); es wird nichts importiert.",
     "%1 holds damaged records (%2); nothing is imported."},
    {K::DamagedAtStart,
     "Die Datenbank %1 enthält beschädigte Datensätze (%2): %3. Ein Import wird abgelehnt, bis "
     "die Datei ersetzt ist.",
     "The database %1 holds damaged records (%2): %3. An import is refused until the file is "
     "replaced."},
    {K::DamageAt, "Position %1: %2", "Position %1: %2"},
    {K::DamageMore, "und %1 weitere", "and %1 more"},
    {K::DateNotFinite, "Datum ist keine endliche Zahl", "date is not a finite number"},
    {K::DateOutOfRange, "Datum liegt nicht zwischen %1 und %2", "date is not between %1 and %2"},
    {K::NumberOutOfRange, "Zahl %1 (%2) liegt nicht zwischen 1 und 59",
     "number %1 (%2) is not between 1 and 59"},
    {K::BonusOutOfRange, "Zusatzzahl (%1) liegt nicht zwischen 1 und 59",
     "bonus ball (%1) is not between 1 and 59"},
    {K::NumberOutsideGame, "Zahl %1 (%2) gab es im Spiel 6 aus %3 dieses Tages nicht",
     "number %1 (%2) did not exist in the game of that day, 6 from %3"},
    {K::BonusOutsideGame, "Zusatzzahl (%1) gab es im Spiel 6 aus %2 dieses Tages nicht",
     "bonus ball (%1) did not exist in the game of that day, 6 from %2"},
    {K::NumberDrawnTwice, "Zahl %1 ist zweimal gezogen", "number %1 is drawn twice"},
    {K::DateOutOfOrder, "Datum %1 steht hinter einer späteren Ziehung (%2): nicht in Datumsfolge",
     "date %1 stands behind a later draw (%2): not in date order"},
    {K::ThirdRound, "dritte Ziehung am %1", "third draw on %1"},
    {K::SameDrawTwice, "dieselbe Ziehung am %1 zweimal", "the same draw twice on %1"},

    {K::InFile, "%1, %2", "%1, %2"},
    {K::AtLine, "Zeile %1: %2", "Line %1: %2"},
    {K::CsvHeaderMissing, "Kopfzeile fehlt", "header line missing"},
    {K::CsvColumnMissing, "Spalte \"%1\" fehlt im Kopf", "column \"%1\" missing in the header"},
    {K::CsvTooFewColumns, "zu wenige Spalten", "too few columns"},
    {K::CsvBadDate, "ungültiges Datum \"%1\"", "invalid date \"%1\""},
    {K::CsvDateWithoutYear, "Datum \"%1\" ohne vierstellige Jahreszahl",
     "date \"%1\" without a four-digit year"},
    {K::CsvDateBeforeFirst, "Datum \"%1\" liegt vor der ersten Ziehung am %2",
     "date \"%1\" is before the first draw on %2"},
    {K::CsvDateAfterToday, "Datum \"%1\" liegt nach dem heutigen Tag (%2)",
     "date \"%1\" is after today (%2)"},
    {K::CsvBadNumber, "ungültige Zahl \"%1\"", "invalid number \"%1\""},
    {K::CsvNumberOutsideGame, "Zahl %1 gab es am %2 nicht: Damals wurde 6 aus %3 gespielt",
     "number %1 did not exist on %2: the game was 6 from %3 then"},
    {K::CsvNumberTwice, "Zahl %1 doppelt", "number %1 twice"},
    {K::CsvBonusDrawn, "Zusatzzahl %1 ist auch gezogen", "bonus ball %1 is also drawn"},
    {K::CsvBadDrawNumber, "ungültige Ziehungsnummer \"%1\"", "invalid draw number \"%1\""},

    {K::NotAnInteger, "'%1' ist kein gültiger Integerwert", "'%1' is not a valid whole number"},

    {K::SettingsUnread,
     "Die Einstellungen konnten nicht gelesen werden (%1). Das Programm startet mit den "
     "vorgegebenen Einstellungen und überschreibt die Datei nicht.",
     "The settings could not be read (%1). The program starts with the default settings and "
     "does not overwrite the file."},
    {K::SettingsKeptUnread,
     "Die Einstellungen werden nicht gespeichert, damit die Datei, die nicht gelesen werden "
     "konnte, erhalten bleibt: %1",
     "The settings are not saved, so that the file that could not be read is kept: %1"},

    {K::NotConfirmed,
     "Nicht bestätigt: dieser Schritt vernichtet Daten und braucht --answer yes (oder ein y am "
     "Terminal); es wurde nichts geändert.",
     "Not confirmed: this step destroys data and needs --answer yes (or y typed on a terminal); "
     "nothing was changed."},
    {K::NoAnswerGiven, "(keine Antwort auf diese Frage gegeben; nichts gewählt)",
     "(no answer given for this question; nothing chosen)"},

    {K::HttpNotStarted, "Der HTTP-Client konnte nicht gestartet werden",
     "The HTTP client could not be started"},
    {K::HttpCancelled, "Die Anfrage an %1 wurde abgebrochen", "The request to %1 was cancelled"},
    {K::HttpTimedOut, "Zeitüberschreitung: %1 hat nicht innerhalb von %2 geantwortet",
     "Timeout: %1 did not answer within %2"},
    {K::HttpTooBig, "Die Antwort von %1 ist größer als %2 und wurde verworfen",
     "The answer from %1 is larger than %2 and was discarded"},
    {K::HttpNoAnswer, "Keine Antwort von %1: %2", "No answer from %1: %2"},
    {K::HttpViaProxy, "%1 (über den Proxy %2)", "%1 (through the proxy %2)"},
};

const ErrorTemplate* find(ErrorKind kind) {
    const auto it = std::find_if(kTemplates.begin(), kTemplates.end(),
                                 [kind](const ErrorTemplate& t) { return t.kind == kind; });
    return it == kTemplates.end() ? nullptr : &*it;
}

// A text of placeholders and punctuation only reads the same in every language.
bool hasWords(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
}

std::string words(const ErrorValue& error, const TranslateText& translate, bool english) {
    std::vector<std::string> values;
    const auto start = error.kind == K::Status && !error.args.empty() ? 1 : 0;
    values.insert(values.end(), error.args.begin() + start, error.args.end());
    for (const ErrorValue& cause : error.causes)
        values.push_back(words(cause, translate, english));
    switch (error.kind) {
        case K::Text:
            return error.args.empty() ? std::string() : error.args.front();
        case K::Status:
            return error.args.empty() ? std::string() : FillInAll(translate(error.args[0]), values);
        case K::List: {
            std::string text;
            for (std::size_t i = 0; i < values.size(); ++i)
                text += (i ? "; " : "") + values[i];
            return text;
        }
        default:
            break;
    }
    const ErrorTemplate* t = find(error.kind);
    if (!t)
        return std::string();
    const std::string german = t->german;
    if (english)
        return FillInAll(t->english, values);
    return FillInAll(hasWords(german) ? translate(german) : german, values);
}

}  // namespace

const std::vector<ErrorTemplate>& ErrorTemplates() {
    return kTemplates;
}

std::string GermanTemplate(ErrorKind kind) {
    const ErrorTemplate* t = find(kind);
    return t ? t->german : "%1";
}

std::string ErrorWords(const ErrorValue& error, const TranslateText& translate) {
    return words(error, translate, false);
}

std::string GermanWords(const ErrorValue& error) {
    return words(
        error, [](const std::string& german) { return german; }, false);
}

std::string EnglishWords(const ErrorValue& error) {
    // A Status text has no English here: the service never makes one.
    return words(
        error, [](const std::string& german) { return german; }, true);
}

std::ostream& operator<<(std::ostream& out, const ErrorValue& error) {
    return out << GermanWords(error);
}

}  // namespace zw
