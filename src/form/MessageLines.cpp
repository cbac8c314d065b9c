#include "form/MessageLines.h"

namespace zw {

std::vector<std::string> MessageLines::defaults() {
    return {
        "Zahlenverteilung",
        "Ziehungen",
        "Quersumme",
        "Wie oft wurden die einzelnen Superzahlen gezogen?",
        "Bei wievielen Zahlen Übereinstellung stoppen?",
        "Tipp-Test",
        "Ein Treffer gefunden am :",
        "Weiter?",
        "Ziehung gefunden",
        "Paare",
        "gefunden",  // 10
        "Dreier",
        "Schein Nr ",
        "Quersummenverteilung",
        "Quersumme",
        "Vierer",
        "Stoppen",
        "Berechnung der ",
        "Paarbildung",
        "Dreiergruppenbildung",
        "Vierergruppenbildung",  // 20
        "aussehenden Zahlen",
        "benachbarten Zahlen der letzten Ziehung",
        "Beginn der Tippberechnung",
        "Tipp",
        "Ändern Sie die Parameter um 12 Tipps zuberechnen",
        "Tipps wurden neu berechnet",
        "",
        "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?",
        "Zahlenverteilung des Tippes",
        "Ihre Glückszahl",  // 30
        "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!",
        "Ihre Glückzahl ist jetzt die ",
        "Aktuelle Einstellung brachten für Sa. bzw. Mi.",
        "Fehler bei Eingabe der Zufallszahl",
        "startet jetzt neu",
        "Zahlen für Berechnung wählen",
        "Lottoschein Online Abgabe",
        "Welche Superzahl wurde am längsten nicht gezogen?",
        "Ziehungsergebnis vergleichen",
        "Treffer von Ziehungen in der Datenbank",  // 40
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
        "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen",
        "Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen",
        "Anzahl der Primzahlen pro Tipp bei",
        "waren Primzahlen",
        "Anzahl der ungeraden Zahlen pro Tipp bei",
        "waren Ungerade",
        "Anzahl der geraden Zahlen pro Tipp bei",
        "waren Gerade",
        "Sollen alle Tipps gelöscht werden??",  // 50
        "Alle Tipps löschen?",
        "",
        "",
        "Scheinnummer?",
        "die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
        "Zugriffsrechte des Programmes oder starten Sie als Administrator",
    };
}

MessageLines::MessageLines() : m_lines(defaults()) {}

const std::string& MessageLines::line(int n) const {
    static const std::string empty;
    if (n < 0 || static_cast<std::size_t>(n) >= m_lines.size())
        return empty;
    return m_lines[static_cast<std::size_t>(n)];
}

void MessageLines::replaceAll(std::vector<std::string> lines) {
    m_lines = std::move(lines);
}

}  // namespace zw
