Rozkład liczb
losowań
średnia suma
Ile razy wylosowano poszczególne superliczby?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładów
Znaleziono trafienie w losowaniu z dnia:
Kontynuować?
Znaleziono losowanie
par
znaleziono
trójek
Kupon nr 
Rozkład sum
średnia suma
czwórek
Zatrzymaj
Obliczanie: 
pary
trójki
czwórki
zaległe liczby
sąsiedzi liczb z ostatniego losowania
Początek obliczania zakładów
Zakład
Zmień ustawienia, aby można było obliczyć 12 zakładów
Zakłady zostały przeliczone

Która liczba zalega, czyli od ilu losowań nie została wylosowana?
Rozkład liczb w zakładach
Twoja szczęśliwa liczba
Podaj swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Wyniki obecnych ustawień dla losowań sob. i śr.
Błąd przy wprowadzaniu szczęśliwej liczby
uruchamia się ponownie
Wybierz liczby do obliczeń
Wyślij kupon online
Która superliczba najdłużej nie została wylosowana?
Porównaj wyniki losowań
Trafienia między losowaniami w bazie
Jak często w następnym losowaniu były podobne liczby
Jak często w drugim kolejnym losowaniu były podobne liczby
Jak często w trzecim kolejnym losowaniu były podobne liczby
Liczba liczb pierwszych na zakład w
to liczby pierwsze
Liczba liczb nieparzystych na zakład w
to liczby nieparzyste
Liczba liczb parzystych na zakład w
to liczby parzyste
Usunąć wszystkie zakłady?
Usuwanie zakładów


Numer kuponu?
Nie udało się utworzyć pliku do przekazania zakładów. Sprawdź uprawnienia programu lub uruchom go jako administrator
