# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=No hay ningún servidor de actualización configurado
In dieser Richtung kann keine weitere Ziehung angezeigt werden=No se puede mostrar ningún otro sorteo en esta dirección
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 está bloqueada, pero no contiene seis números.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=El número %1 entra en el cálculo con la ponderación %2
Lesen Sie zuerst die Daten der Ziehungen ein=Primero cargue los datos de los sorteos
Loading=Cargando
Received %1 bytes=%1 bytes recibidos
Not guarantee the accuracy of the numbers!=¡No se garantiza la exactitud de los números!
%1 noch nicht da!=¡%1 todavía no disponible!
Failed : %1 %2=Error: %1 %2
Failed : %1=Error: %1
Ungültiger Aktualisierungsserver „%1“ (http(s)://Rechner[:Port])=Servidor de actualización «%1» no válido (http(s)://host[:puerto])
%1: die letzte Ziehung hat kein gültiges Datum=%1: el último sorteo no tiene una fecha válida
Proxy-Port %1 liegt nicht zwischen 1 und 65535=El puerto del proxy %1 no está entre 1 y 65535
