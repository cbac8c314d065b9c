# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=Nie ustawiono serwera aktualizacji
Aktualisierung ist in dieser Version noch nicht verfügbar=Aktualizacja nie jest jeszcze dostępna w tej wersji
In dieser Richtung kann keine weitere Ziehung angezeigt werden=W tym kierunku nie można wyświetlić kolejnego losowania
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 jest zablokowany, ale nie zawiera sześciu liczb.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Liczba %1 wchodzi do obliczeń z wagą %2
Lesen Sie zuerst die Daten der Ziehungen ein=Najpierw wczytaj dane losowań
Während einer Berechnung kann nichts rückgängig gemacht werden=Podczas obliczeń nie można niczego cofnąć
Es gibt nichts rückgängig zu machen=Nie ma czego cofnąć
Die vorigen Tipps sind wiederhergestellt=Poprzednie zakłady zostały przywrócone
Strg+Z holt die vorigen Tipps zurück=Ctrl+Z przywraca poprzednie zakłady
