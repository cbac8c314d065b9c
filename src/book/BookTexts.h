#pragma once
// The longer German texts of the player's book (the keys of the status text files), named so
// that the check of the shipped translations finds them whole.
#include <array>

namespace zw::book {

inline constexpr const char* kBookNotOurs =
    "%1 ist eine Datenbank, aber kein Spielbuch von Ziehwerk. Sie wird nicht verändert.";
inline constexpr const char* kBookNewer =
    "Das Spielbuch %1 stammt von einer neueren Version von Ziehwerk (Aufbau %2; dieses Programm "
    "kennt bis %3). Es wird nicht verändert.";
inline constexpr const char* kBookNotSqlite =
    "%1 ist keine SQLite-Datenbank und damit kein Spielbuch. Die Datei wird nicht verändert.";
inline constexpr const char* kBookBusy =
    "Das Spielbuch %1 wird gerade von einem anderen Programm benutzt. Bitte später noch einmal "
    "versuchen.";
inline constexpr const char* kBookCsvNoHeader =
    "%1, Zeile %2: keine Kopfzeile „%3“; die Datei ist kein Spielbuch.";
inline constexpr const char* kBookCsvBadField = "Feld %1: „%2“ ist kein gültiger Wert.";
inline constexpr const char* kBookPriceNotAnAmount = "Preis: „%1“ ist kein Betrag in GBP.";
inline constexpr const char* kBookExpected =
    "Erwartet für dieselben Reihen in den %1 geprüften Ziehungen: %2 GBP (Lucky Dip mit seinem "
    "eigenen Wert).";

inline constexpr std::array<const char*, 8> kBookTexts = {
    kBookNotOurs,     kBookNewer,       kBookNotSqlite,        kBookBusy,
    kBookCsvNoHeader, kBookCsvBadField, kBookPriceNotAnAmount, kBookExpected,
};

}  // namespace zw::book
