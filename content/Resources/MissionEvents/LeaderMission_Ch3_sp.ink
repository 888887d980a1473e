// La versión española de la misión del invierno de 1941-1942: escoltar a una familia judía en un tren de permisionarios hacia el sur.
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

Desde octubre, los trenes salen de la estación de Grunewald, y los que viajan en ellos no vuelven. A los judíos ya no se les permite en absoluto salir del país.

La señora Lewin y sus dos hijos tienen papeles falsos según los cuales son la familia de un oficial de la Wehrmacht que va al sur, a casa de unos parientes cerca del lago de Constanza. Los papeles son buenos. No resistirán una segunda mirada.

memberOnes_full_name viste el uniforme gris de un cabo de permiso y les lleva la maleta. {memberTwos_sur_name != "": memberTwos_sur_name va {memberTwos_gender == "female": sentada|sentado} dos compartimentos más allá, listo para provocar una distracción si hace falta.} El tren de permisionarios va lleno de soldados, humo y chistes cansados.

Pasado Leipzig se abre la puerta del compartimento. Policía militar: control de documentación.

* [Entregar los papeles y charlar sobre el frente ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        El sargento tiene un hermano en la misma división en la que memberOnes_sur_name finge servir. Hablan del frío, del barro y de la comida, y sella los papeles sin leerlos.
        -> south
    - else:
        El sargento lee los papeles dos veces. «Esto lo comprobaremos en la próxima estación». memberOnes_sur_name se baja en Hof con la familia antes de que pueda llegar la respuesta al telegrama. Tendrán que seguir escondidos en Berlín algún tiempo más.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Deslizar un billete dentro de la hoja de ruta ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        El billete desaparece, el sello cae, y el sargento desea a la señora unas felices vacaciones.
        -> south
    - else:
        El sargento devuelve el dinero. «Tiene suerte de que esté de buen humor, cabo». Se queda con la hoja de ruta, y en la estación siguiente la familia se baja con memberOnes_sur_name, temblando. El nombre de esa hoja de ruta está ahora en el bolsillo de un policía militar.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Dar la señal para la distracción y llevar a la familia al vagón restaurante ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        En algún sitio se rompe una ventanilla y gritan unos soldados. La patrulla corre en dirección contraria. Cuando vuelve, la familia está sentada en el vagón restaurante entre esposas de oficiales, y nadie vuelve a preguntar.
        -> south
    - else:
        La distracción llega demasiado tarde. La patrulla encuentra vacío el compartimento, pero también la maleta con las iniciales equivocadas. En la estación siguiente hacen bajar a todo el mundo; memberOnes_sur_name y la familia se pierden entre la multitud del andén.
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
En la mañana gris, el tren para en un pueblo cerca del lago. El último tramo se hace a pie, de noche, a través de los campos y por un arroyo que marca la frontera. Un guía del lugar ha prometido esperar junto a un granero.

El guía no está. En su lugar, a lo lejos, la luz de una patrulla fronteriza avanza a lo largo de la alambrada.

* [Cruzar con ellos enseguida, antes de que vuelva la luz ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        El arroyo está helado y es poco profundo. Al otro lado, los niños no se atreven a hablar hasta que un campesino suizo abre su puerta. memberOnes_sur_name regresa {memberOnes_gender == "female": sola|solo} antes del amanecer.
    - else:
        La familia cruza, pero la patrulla oye el chapoteo. memberOnes_sur_name atrae la luz hacia otro lado, corre por el campo helado y choca contra un poste de la alambrada.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [Esperar en el granero a que pase la patrulla ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Se tumban en el heno, los niños envueltos en un solo abrigo, y oyen pasar a los perros. Una hora antes del amanecer, el guía aparece por fin y los lleva al otro lado.
    - else:
        Los perros se detienen en el granero. La familia corre hacia el arroyo en la oscuridad y lo consigue; la luz atrapa un instante a memberOnes_sur_name, que escapa por el bosque con el grito de un guardia fronterizo a la espalda.
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Tres semanas después llega una postal de Suiza. Muestra un lago y tres palabras: todos a salvo.
- else:
    Los papeles arden en la estufa. Habrá que encontrar otro camino hacia el sur, y cada semana queda menos tiempo.
}
-> END
