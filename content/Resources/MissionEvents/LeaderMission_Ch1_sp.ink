// La versión española de la misión de la primavera de 1933: una carga de octavillas lanzada desde la tribuna de la catedral.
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

Es una noche fresca de la primavera de 1933. El último sacristán cierra con llave la puerta lateral de la catedral, y no ve a memberOnes_full_name retroceder a la sombra de un pilar. {memberTwos_sur_name != "": memberTwos_sur_name espera con la maleta en la escalera de la tribuna.}

En la maleta hay cuatro mil octavillas atadas en fajos, y una pequeña carga hecha con un despertador. A las ocho de la mañana las esparcirá sobre la plaza donde los domingos se forman las columnas en marcha.

A media escalera parpadea una linterna. El vigilante nocturno hace la ronda antes de lo que nadie había dicho.

* [Pegarse al hueco que hay detrás del pilar de la escalera ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        El haz de la linterna resbala por la piedra a un palmo de distancia. El vigilante tararea, tose y sigue subiendo. Sus pasos se pierden arriba.
        -> gallery
    - else:
        La luz se detiene en un zapato. «¿Quién anda ahí?». memberOnes_sur_name echa a correr antes de que el hombre pueda ver una cara, pero ha visto lo suficiente para describir un abrigo y un sombrero.
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [Salir de la sombra y decir que se es del coro y se busca una bufanda perdida ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        El vigilante refunfuña sobre los jóvenes que se olvidan las cosas, y hasta sostiene la linterna mientras memberOnes_sur_name finge buscar. Luego baja hacia la puerta y deja la tribuna a {memberTwos_sur_name != "": los dos|memberOnes_sur_name}.
        -> gallery
    - else:
        El vigilante conoce por su nombre a todos los cantores del coro. Coge la maleta del escalón y echa a memberOnes_sur_name a la calle. Por la mañana, la policía tendrá las octavillas.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [Renunciar y escabullirse por la escalera de servicio ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        La escalera de servicio acaba en una puerta que se abre desde dentro. El aire de la noche es frío y tranquilo. La maleta queda escondida detrás del órgano para otra noche que quizá no llegue nunca.
    - else:
        En la escalera de servicio, a oscuras, memberOnes_sur_name falla un escalón y cae con fuerza. De algún modo la puerta se abre, de algún modo la calle está vacía. El tobillo se hincha antes de llegar a casa.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
Desde lo alto de la tribuna, la ciudad se extiende como un mapa: el río, el palacio, la plaza. El reloj de la carga hace tictac tan fuerte que se oye. Está puesto para las ocho.

Ahora solo importa cómo volver a salir.

* [Irse enseguida por el paso del tejado hasta la escalera de los obreros ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        El paso del tejado está resbaladizo por el rocío y la escalera de los obreros cruje, pero nadie lo oye. A las ocho, memberOnes_sur_name está entre la gente de la plaza y ve caer el papel como nieve.
    - else:
        Faltan los últimos peldaños de la escalera de los obreros. El salto a la acera duele, y una mujer en un tranvía nocturno ve una figura que se aleja cojeando de la catedral.
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [Quedarse en la tribuna, a escondidas, y salir con la misa de la mañana ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        La noche es larga y fría detrás del órgano. Cuando suenan las campanas, memberOnes_sur_name baja entre los fieles, y fuera las octavillas ya caen sobre sus sombreros.
    - else:
        Después de que estalle la carga, la policía registra la iglesia. memberOnes_sur_name sale entre los feligreses, pero un agente apunta el nombre de todos los que detiene en la puerta.
        ~ mission_event_2 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_3 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    A mediodía, toda la ciudad habla del papel que cayó del cielo. La policía recoge lo que puede; el resto pasa de mano en mano.
- else:
    Las octavillas tendrán que esperar a otra noche.
}
-> END
