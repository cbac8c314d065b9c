# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=Сервер обновлений не задан
In dieser Richtung kann keine weitere Ziehung angezeigt werden=В этом направлении больше нет тиражей для показа
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 заблокирована, но не содержит шести чисел.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Число %1 входит в расчёт с весом %2
Lesen Sie zuerst die Daten der Ziehungen ein=Сначала загрузите данные тиражей
Loading=Загрузка
Received %1 bytes=Получено байт: %1
Not guarantee the accuracy of the numbers!=Точность чисел не гарантируется!
%1 noch nicht da!=%1 ещё нет!
Failed : %1 %2=Ошибка: %1 %2
Failed : %1=Ошибка: %1
Ungültiger Aktualisierungsserver „%1“ (http(s)://Rechner[:Port])=Недопустимый сервер обновлений «%1» (http(s)://хост[:порт])
%1: die letzte Ziehung hat kein gültiges Datum=%1: у последнего тиража недопустимая дата
Proxy-Port %1 liegt nicht zwischen 1 und 65535=Порт прокси %1 вне диапазона от 1 до 65535
