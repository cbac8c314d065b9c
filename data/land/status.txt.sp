# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=No hay ningún servidor de actualización configurado
Aktualisierung ist in dieser Version noch nicht verfügbar=La actualización aún no está disponible en esta versión
In dieser Richtung kann keine weitere Ziehung angezeigt werden=No se puede mostrar ningún otro sorteo en esta dirección
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 está bloqueada, pero no contiene seis números.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=El número %1 entra en el cálculo con la ponderación %2
Lesen Sie zuerst die Daten der Ziehungen ein=Primero cargue los datos de los sorteos
Zufall=Azar
Reihen mit 3+ Treffern: Einstellungen %1, Zufall %2, erwartet %3 ± %4=Apuestas con 3 o más aciertos: parámetros %1, azar %2, esperado %3 ± %4
(Binomialverteilung, Wahrscheinlichkeit %1, %2 Reihen)=(distribución binomial, probabilidad %1, %2 apuestas)
Die Einstellungen brachten deutlich mehr Dreier als der Zufall.=Los parámetros dieron claramente más tres aciertos que el azar.
Die Einstellungen schlagen den Zufall nicht.=Los parámetros no superan al azar.
Analyse abgebrochen; es wurde kein Bericht geschrieben.=Análisis cancelado; no se escribió ningún informe.
Der Bericht liegt in %1=El informe está en %1
Während einer Analyse ist keine eigene Berechnung möglich.=Durante un análisis no es posible un cálculo aparte.
