# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=Сервер обновлений не задан
Aktualisierung ist in dieser Version noch nicht verfügbar=Обновление в этой версии пока недоступно
In dieser Richtung kann keine weitere Ziehung angezeigt werden=В этом направлении больше нет тиражей для показа
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 заблокирована, но не содержит шести чисел.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Число %1 входит в расчёт с весом %2
Lesen Sie zuerst die Daten der Ziehungen ein=Сначала загрузите данные тиражей
Während einer Berechnung kann nichts rückgängig gemacht werden=Во время расчёта отменить ничего нельзя
Es gibt nichts rückgängig zu machen=Нечего отменять
Die vorigen Tipps sind wiederhergestellt=Прежние ставки восстановлены
Strg+Z holt die vorigen Tipps zurück=Ctrl+Z возвращает прежние ставки
