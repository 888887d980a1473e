// La versión española del racionamiento del tercer capítulo: el invierno de 1941, y un miembro que no consigue medicinas para una hija enferma.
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

Las cartillas de racionamiento de diciembre llegaron tarde, y la ración de carne vuelve a ser más pequeña. memberOnes_full_name tiene una hija con una fiebre que no baja. El farmacéutico dijo que sin receta no hay nada que hacer, y al médico lo llamaron a filas en verano.
{medicine > 0: En el sótano hay {medicine} cajas de medicamentos que el grupo apartó para los que están escondidos.|En el sótano no hay medicamentos.}
* {medicine > 0} [Dar a memberOnes_sur_name una caja de la reserva del grupo]
    ~ outcome = 0
    memberOnes_sur_name sostiene la caja con las dos manos, como si pudiera romperse. Tres días después, la fiebre baja.
* [Pedir ayuda a una enfermera que colabora con el grupo]
    ~ outcome = 1
    La enfermera viene después de su turno y se queda una hora. No dice nada de dónde salen las pastillas.
- -> END
