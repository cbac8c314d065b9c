# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=No hay ningún servidor de actualización configurado
Aktualisierung ist in dieser Version noch nicht verfügbar=La actualización aún no está disponible en esta versión
In dieser Richtung kann keine weitere Ziehung angezeigt werden=No se puede mostrar ningún otro sorteo en esta dirección
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 está bloqueada, pero no contiene seis números.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=El número %1 entra en el cálculo con la ponderación %2
Lesen Sie zuerst die Daten der Ziehungen ein=Primero cargue los datos de los sorteos
%1 neue Ziehungen, %2 schon vorhanden=%1 sorteos nuevos, %2 ya existentes
Überprüfen Sie den Tipp im Warenkorb!!!=¡¡¡Compruebe la apuesta en la cesta!!!
Die Warenkorb-Adresse ist keine http- oder https-Adresse: %1=La dirección de la cesta no es una dirección http o https: %1
Die Warenkorb-Adresse wäre länger als %1 Zeichen.=La dirección de la cesta tendría más de %1 caracteres.
Die Warenkorb-Adresse enthält Steuerzeichen.=La dirección de la cesta contiene caracteres de control.
Keine Antwort vom Server=Sin respuesta del servidor
Ziehungen importieren=Importar sorteos
Ziehungslisten (*.csv)=Listas de sorteos (*.csv)
