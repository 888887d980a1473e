
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

Desde hace un mes, los judíos de la ciudad tienen que llevar la estrella amarilla. El jueves por la noche, {members_sur_name} ve a los Blumenthal, los del tercero, bajar la escalera con una maleta cada uno, y en el rellano un policía con una lista.
La señora Blumenthal ha cosido un abrigo dentro del forro de otro. Su marido lleva las mantas, enrolladas y atadas con cordel. Saluda a {members_sur_name} con la cabeza, como si se cruzaran una mañana cualquiera.
{is_jewish: La familia de {members_sur_name} todavía no ha recibido ninguna carta. Nadie en la casa sabe qué nombre estará en la próxima lista.|Los vecinos esperan detrás de sus puertas. Alguien ya le pregunta al portero por el piso.}

* [Bajar a la calle la maleta de la señora Blumenthal]
    -> carry
* [Seguir a la columna para ver adónde los llevan]
    -> follow

=== carry ===
El policía deja que {members_sur_name} lleve la maleta hasta el portal. En la acera, la señora Blumenthal la recoge y pone en las manos de {members_sur_name} un paquetito: las fotos de sus hijos en América. «Guárdelas para nosotros —dice— hasta que escribamos».
-> after

=== follow ===
Los llevan a la sinagoga de la Levetzowstraße, y el sábado por la noche, bajo la lluvia, los hacen caminar hasta la estación de Grunewald. {members_sur_name} va por la otra acera.
* [Dar media vuelta en la estación, antes de que nadie lo note]
    Desde el puente, {members_sur_name} ve la estación de mercancías, el largo tren y a la gente subiendo con sus maletas. Luego se cierran las verjas.
    -> after
* [Acercarse a la verja y preguntar a un guardia adónde va el tren]
    El guardia mira largo rato a {members_sur_name}. «Más al este —dice—. ¿Quiere ir con ellos?». Un hombre con abrigo de cuero se acerca, coge los papeles de {members_sur_name} y apunta el nombre.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Obstrucción de una operación policial en la estación de Grunewald"
    ~ heat_multiplicator = 4
    -> after

=== after ===
El tren sale en la oscuridad con mil personas a bordo. La puerta de los Blumenthal queda precintada con una tira de papel y un sello. Unas semanas después, sus muebles se subastan en el patio. No llega ninguna carta.
-> END
