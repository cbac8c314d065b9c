# Ziehwerk: texts of the program beyond the numbered message lines, one per line as
# German=Translation (UTF-8). %1, %2 ... stand for values the program puts in.
Kein Aktualisierungsserver eingestellt=Сервер обновлений не задан
Aktualisierung ist in dieser Version noch nicht verfügbar=Обновление в этой версии пока недоступно
In dieser Richtung kann keine weitere Ziehung angezeigt werden=В этом направлении больше нет тиражей для показа
%1. %2 ist gesperrt, enthält aber keine sechs Zahlen.=%1. %2 заблокирована, но не содержит шести чисел.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein=Число %1 входит в расчёт с весом %2
Lesen Sie zuerst die Daten der Ziehungen ein=Сначала загрузите данные тиражей
%1 neue Ziehungen, %2 schon vorhanden=Новых тиражей: %1, уже имеется: %2
Überprüfen Sie den Tipp im Warenkorb!!!=Проверьте ставку в корзине!!!
Die Warenkorb-Adresse ist keine http- oder https-Adresse: %1=Адрес корзины не является адресом http или https: %1
Die Warenkorb-Adresse wäre länger als %1 Zeichen.=Адрес корзины был бы длиннее %1 символов.
Die Warenkorb-Adresse enthält Steuerzeichen.=Адрес корзины содержит управляющие символы.
Keine Antwort vom Server=Нет ответа от сервера
Ziehungen importieren=Импорт тиражей
Ziehungslisten (*.csv)=Списки тиражей (*.csv)
