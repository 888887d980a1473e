// La versión española de la misión de los últimos meses de la guerra: poner por escrito el testimonio de unos policías que han vuelto del este.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

Los últimos meses de la guerra. Los bombarderos vienen casi todas las noches, y por la mañana las calles huelen a ceniza mojada.

En un edificio interior, en el tercer piso, dos hombres de un batallón de policía están sentados a la mesa de una cocina. Estuvieron en el este. Uno de ellos le preguntó a un vecino, que conoce a alguien, que conoce a memberOnes_full_name, si habría alguien dispuesto a poner por escrito lo que hicieron allí.

{memberTwos_sur_name != "": memberTwos_sur_name ha traído papel y papel carbón, para que haya tres copias.} {memberThrees_sur_name != "": memberThrees_sur_name vigila la escalera.}

El mayor empieza a hablar. El más joven mira la puerta y dice que quiere irse.

* [Explicarle con calma por qué importan sus palabras ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_name no discute. Solo esto: que un día habrá quien diga que nunca ocurrió, y que sus palabras podrán oponerse a eso. El joven vuelve a sentarse y apoya las manos planas sobre la mesa.
        -> testimony
    - else:
        El joven niega con la cabeza y se va. Poco después, también el mayor se calla. Dos páginas es todo lo que queda, sin un nombre, sin un lugar.
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [Cerrarle el paso y decirle que no se irá ({THREATEN_CHANCE1} %)]
    {
    - THREATEN_SUCCESS1:
        Se queda, pálido, y habla. Pero un testimonio arrancado a un hombre aterrado vale poco, y negará cada palabra en cuanto se lo pregunten.
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        Se abre paso a empujones, y en la escalera a oscuras caen los dos. memberOnes_sur_name se levanta con un corte en la frente. El joven ha desaparecido, y ahora conoce la dirección.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
Hablan durante dos horas. De una ciudad del este en el otoño de 1941, de la orden, de las familias judías de la ciudad a las que llevaron al borde de un bosque y fusilaron. De quién se negó y quién no. De la borrachera de después.

memberOnes_sur_name escribe hasta que se le despunta el lápiz, y pregunta por los nombres de los lugares, las fechas, los oficiales. Al final, los dos hombres firman cada copia.

Entonces empiezan las sirenas. Toda la casa tiene que bajar al sótano, y el jefe de bloque cuenta a los que llegan.

* [Bajar las páginas al sótano, escondidas en el forro de un abrigo ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        El jefe de bloque cuenta cabezas, no abrigos. Allí abajo, al parpadeo de una vela, las páginas descansan contra la espalda de memberOnes_sur_name mientras tiemblan las paredes.
    - else:
        El jefe de bloque quiere saber quiénes son los desconocidos de la casa, y apunta los nombres que le dan.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [Salir por los patios antes de que empiece el bombardeo ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Las calles están vacías, los reflectores barren las nubes. Las tres copias llegan a tres escondites distintos antes de que caigan las primeras bombas.
    - else:
        Las primeras bombas caen cuando memberOnes_sur_name todavía está cruzando el segundo patio. Cerca se derrumba un muro. Las páginas se salvan; unos desconocidos sacan a memberOnes_sur_name de los escombros.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Tres copias, tres escondites: un sótano, una caseta de huerto, un desván de iglesia. Pase lo que pase con el grupo, las palabras se encontrarán.
- else:
    Lo que vieron esos hombres sigue siendo verdad, aunque esta noche no haya quedado por escrito.
}
-> END
