// La versión española de la misión del verano de 1936: un mensaje colado en las imágenes de televisión de los Juegos.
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

Verano de 1936. Los Juegos llenan la ciudad de banderas y de voces extranjeras, y las unidades móviles envían las imágenes del estadio a las salas públicas de televisión, ante las que la gente hace cola.

memberOnes_full_name lleva un uniforme pardo prestado que le queda un poco ancho de hombros. En el bolsillo interior lleva el plano del cableado de la unidad móvil y una placa de cristal con una sola frase pintada: «Mientras vosotros aplaudís, nuestros vecinos desaparecen». {memberTwos_sur_name != "": memberTwos_sur_name vigila junto a la valla.} {memberThrees_sur_name != "": memberThrees_sur_name espera en la esquina con una bicicleta.}

Delante de la unidad móvil, un guardia joven controla a todo el que se acerca.

* [Pasar a su lado marcando el paso, como de servicio, y soltar una orden ({ENFORCE_CHANCE1} %)]
    {
    - ENFORCE_SUCCESS1:
        El guardia da un taconazo y aparta la mirada. Los uniformes abren puertas; ese es todo el secreto de este país.
        -> inside
    - else:
        «Su pase, camarada». El guardia es demasiado joven para dejarse impresionar y demasiado celoso para dejarlo correr. memberOnes_sur_name tiene que alejarse bajo su mirada.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Ofrecerle cigarrillos y un comentario sobre el largo día de calor ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Se queda con el paquete entero, y luego con otro, y se va a fumar detrás de la unidad móvil, donde su sargento no puede verlo.
        -> inside
    - else:
        El guardia mira el paquete como si fuera una trampa. «Guárdeselos». Anota algo en su libreta.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Esperar a que la multitud empuje hacia delante y colarse detrás de la unidad móvil ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Un corredor entra en el estadio, la multitud ruge y se agita, y durante un momento nadie mira la unidad móvil.
        -> inside
    - else:
        La multitud empuja, pero el guardia no se vuelve. memberOnes_sur_name pasa una hora detrás de un carrete de cable, y la ocasión no llega nunca.
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
Dentro de la unidad móvil hace calor y huele a metal tibio. El técnico ha salido a ver la final desde la rampa. Dos tornillos, una pinza, y la placa queda delante del objetivo.

Durante once segundos, los espectadores de las salas de televisión ven una frase en lugar de un estadio.

Luego, una voz fuera: «¿Qué le pasa a la imagen?».

* [Correr hacia la bicicleta de la esquina ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Entre la multitud, por el puente del ferrocarril, hasta los huertos. Cuando se abre la puerta de la unidad móvil, el uniforme ya está en una caseta de jardín, y memberOnes_sur_name vuelve a ser {memberOnes_gender == "female": una espectadora|un espectador} cualquiera.
    - else:
        Un auxiliar de la organización agarra la manga ancha del uniforme. Se rasga, y memberOnes_sur_name escapa, pero con una mano ensangrentada y una cara que el auxiliar recordará.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [Quedarse, abrir el panel y hacerse el reparador desconcertado ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS2:
        «Un falso contacto», dice memberOnes_sur_name, enseñando un destornillador. El técnico maldice el calor, los cables y el Correo del Reich, y da las gracias al camarada tan servicial.
    - else:
        El técnico encuentra la placa. Hay gritos y una persecución a lo largo de la valla. memberOnes_sur_name escapa, pero la policía tiene ya una descripción, y todo el mundo ha visto el uniforme.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Los periódicos no dicen nada. Pero en las colas de las salas de televisión, la gente cuchichea sobre la frase durante días.
- else:
    Los Juegos siguen, y las imágenes solo muestran lo que el régimen quiere que vea el mundo.
}
-> END
