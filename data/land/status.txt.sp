# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=No hay ningún servidor de actualización configurado
Aktualisierung ist in dieser Version noch nicht verfügbar=La actualización aún no está disponible en esta versión
In dieser Richtung kann keine weitere Ziehung angezeigt werden=No se puede mostrar ningún otro sorteo en esta dirección
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 está bloqueada, pero no contiene seis números.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=El número %1 entra en el cálculo con la ponderación %2
Lesen Sie zuerst die Daten der Ziehungen ein=Primero cargue los datos de los sorteos
Während einer Berechnung kann nichts rückgängig gemacht werden=No se puede deshacer nada durante un cálculo
Es gibt nichts rückgängig zu machen=No hay nada que deshacer
Die vorigen Tipps sind wiederhergestellt=Las apuestas anteriores se han restablecido
Strg+Z holt die vorigen Tipps zurück=Ctrl+Z recupera las apuestas anteriores
