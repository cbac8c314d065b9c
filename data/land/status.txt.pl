# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=Nie ustawiono serwera aktualizacji
Aktualisierung ist in dieser Version noch nicht verfügbar=Aktualizacja nie jest jeszcze dostępna w tej wersji
In dieser Richtung kann keine weitere Ziehung angezeigt werden=W tym kierunku nie można wyświetlić kolejnego losowania
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 jest zablokowany, ale nie zawiera sześciu liczb.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Liczba %1 wchodzi do obliczeń z wagą %2
Lesen Sie zuerst die Daten der Ziehungen ein=Najpierw wczytaj dane losowań
Zufall=Przypadek
Reihen mit 3+ Treffern: Einstellungen %1, Zufall %2, erwartet %3 ± %4=Typy z 3 lub więcej trafieniami: parametry %1, przypadek %2, oczekiwane %3 ± %4
(Binomialverteilung, Wahrscheinlichkeit %1, %2 Reihen)=(rozkład dwumianowy, prawdopodobieństwo %1, %2 typów)
Die Einstellungen brachten deutlich mehr Dreier als der Zufall.=Parametry dały wyraźnie więcej trójek niż przypadek.
Die Einstellungen schlagen den Zufall nicht.=Parametry nie pokonują przypadku.
Analyse abgebrochen; es wurde kein Bericht geschrieben.=Analiza przerwana; nie zapisano raportu.
Der Bericht liegt in %1=Raport znajduje się w %1
Während einer Analyse ist keine eigene Berechnung möglich.=Podczas analizy osobne obliczenie nie jest możliwe.
