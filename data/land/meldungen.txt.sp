Distribución de números
sorteos
suma media
¿Cuántas veces salió cada supernúmero?
¿Detenerse con cuántos números coincidentes?
Prueba de apuestas
Acierto encontrado el:
¿Continuar?
Sorteo encontrado
parejas
en total
tríos
Boleto n.º 
Distribución de sumas
suma media
cuartetos
Detener
Calculando 
parejas
tríos
cuartetos
números atrasados
vecinos de los números del último sorteo
Inicio del cálculo de apuestas
Apuesta
Cambie los ajustes para poder calcular 12 apuestas
Las apuestas se han recalculado

¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
Distribución de números de las apuestas
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte es ahora 
Resultados de los ajustes actuales para sorteos de sáb. y miér.
Error al introducir el número de la suerte
se reinicia ahora
Elegir los números para el cálculo
Enviar el boleto por Internet
¿Qué supernúmero lleva más tiempo sin salir?
Comparar resultados de sorteos
Aciertos entre sorteos de la base de datos
Cuántas veces el sorteo siguiente tuvo números parecidos
Cuántas veces el 2.º sorteo siguiente tuvo números parecidos
Cuántas veces el 3.er sorteo siguiente tuvo números parecidos
Cantidad de primos por apuesta en
eran primos
Cantidad de impares por apuesta en
eran impares
Cantidad de pares por apuesta en
eran pares
¿Borrar todas las apuestas?
Borrar apuestas


¿Número de boleto?
No se pudo crear el archivo para transferir las apuestas. Compruebe los permisos de acceso del programa o inícielo como administrador
