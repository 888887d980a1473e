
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

Llueve sobre la Opernplatz. Entre la ópera y la universidad arde una pira de vigas, y los estudiantes llegan en una larga columna con antorchas, seguidos de camiones cargados de libros de las bibliotecas y las librerías.
Cada brazada se anuncia antes de ir a las llamas. «¡Contra la decadencia y la degradación moral!». Un nombre, y un estudiante arroja libros al fuego. «¡Contra la falsificación de nuestra historia!». Otro nombre. La multitud vitorea. Alguien lo filma todo para el noticiario.
{members_sur_name} está en el borde de la plaza, junto al último camión. En la trampilla de carga hay un libro de poemas que {members_sur_name} leyó en la escuela.

* [Coger el libro de la trampilla y esconderlo bajo el abrigo]
    -> take
* [Mirar hasta el final, y recordarlo]
    -> watch

=== take ===
{conspiracy >= 5:
    {members_sur_name} espera a que griten el siguiente nombre y todas las cabezas se vuelvan hacia el fuego. El libro se desliza bajo el abrigo. Nadie lo ve. En casa, va detrás de la tabla suelta bajo la ventana.
    -> after
- else:
    {members_sur_name} alarga la mano hacia el libro justo cuando un estudiante salta del camión. «¡Ladrón! —grita—. ¡Este está robando la basura!». Unas manos agarran a {members_sur_name} por el cuello, y un policía apunta el nombre y la dirección y se queda el libro, que acaba en el fuego.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Robo de escritos confiscados"
    ~ heat_multiplicator = 3
    -> after
}

=== watch ===
{members_sur_name} se queda hasta medianoche, cuando el ministro de Propaganda habla desde una tribuna del fin de una época. La lluvia no consigue apagar el fuego. Por la mañana, la plaza es una mancha negra y humeante de ceniza y papel mojado.
-> after

=== after ===
A la semana siguiente, las librerías esconden los nombres prohibidos bajo el mostrador o los echan a la estufa. Las listas de los periódicos crecen cada día.
-> END
