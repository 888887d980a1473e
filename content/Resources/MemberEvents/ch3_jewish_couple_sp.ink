// La versión española de la pareja judía del tercer capítulo: una pareja mayor debe hacer la lista de sus bienes, el paso previo a la deportación.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

El señor y la señora Friedländer viven en Spandau, en el piso de encima de memberOnes_full_name. Desde septiembre llevan la estrella amarilla en el abrigo; desde la semana pasada, los transportes salen de la estación de Grunewald. Ayer un funcionario les trajo el formulario en el que deben anotar todo lo que poseen, hasta las cucharas. Todo el edificio sabe lo que significa ese formulario.
Por la tarde, la señora Friedländer bajó la escalera con una caja de zapatos llena de cartas y fotografías. No pidió nada más.
* [Pedir al sacerdote de Spandau que los esconda]
    ~ outcome = 0
    El sacerdote escucha sin interrumpir y luego nombra a una feligresa que tiene una casa de verano junto al Havel. «Necesitarán papeles antes de la primavera», dice, «y conozco a un empleado del registro civil que me debe un favor». Dos noches después, el piso de arriba está a oscuras. Los Friedländer se han ido con una maleta cada uno y las estrellas descosidas de los abrigos.
* [Hacer lo que ella pidió: guardar la caja]
    ~ outcome = 1
    memberOnes_sur_name esconde la caja bajo las tablas del suelo. Una semana después, el piso de arriba está precintado con una tira de papel. Nadie en la escalera pronuncia sus nombres en voz alta, y memberOnes_sur_name los escribe, con la fecha, en el interior de la tapa.
- -> END
