# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=Nie ustawiono serwera aktualizacji
In dieser Richtung kann keine weitere Ziehung angezeigt werden=W tym kierunku nie można wyświetlić kolejnego losowania
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 jest zablokowany, ale nie zawiera sześciu liczb.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Liczba %1 wchodzi do obliczeń z wagą %2
Lesen Sie zuerst die Daten der Ziehungen ein=Najpierw wczytaj dane losowań
Loading=Ładowanie
Received %1 bytes=Odebrano bajtów: %1
Not guarantee the accuracy of the numbers!=Brak gwarancji poprawności liczb!
%1 noch nicht da!=%1 jeszcze niedostępne!
Failed : %1 %2=Błąd: %1 %2
Failed : %1=Błąd: %1
Ungültiger Aktualisierungsserver „%1“ (http(s)://Rechner[:Port])=Nieprawidłowy serwer aktualizacji „%1” (http(s)://host[:port])
%1: die letzte Ziehung hat kein gültiges Datum=%1: ostatnie losowanie nie ma prawidłowej daty
Proxy-Port %1 liegt nicht zwischen 1 und 65535=Port proxy %1 nie mieści się w zakresie od 1 do 65535
