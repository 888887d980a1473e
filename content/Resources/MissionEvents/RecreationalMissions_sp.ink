// La versión española de las tardes y noches libres del grupo, una escena por cada acción de ocio; cada riesgo es pequeño y solo recae en el primer miembro.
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

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
Un cumpleaños en el cuarto de atrás: una tarta con poco azúcar, una botella de aguardiente, un acordeón que se sabe cuatro canciones. memberOnes_full_name se ríe por primera vez en semanas.

Hacia las once llaman a la puerta. Es el portero, que desde marzo lleva una insignia del partido prendida en la chaqueta.

* [Abrir e invitarle a una copa ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Se bebe dos copas, canta mal con los demás y se va a la cama contento. Un vecino que ha bebido contigo no te denuncia.
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        Bebe, y mira a su alrededor: los libros de la estantería, las caras. Al día siguiente le pregunta a la casera quién era esa gente.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [Apagar la luz y no hacer ruido hasta que se vaya ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Vuelve a llamar, masculla algo y se aleja arrastrando los pies. En la oscuridad alguien empieza a reírse por lo bajo, y luego todos.
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        Llama hasta despertar a toda la escalera, y deja una nota por alterar el descanso de la casa. La fiesta se ha acabado.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
Las ventanas están tapadas y hay café de verdad, comprado a un precio que nadie menciona. memberOnes_full_name pone un disco muy bajito.

En mitad de una canción empiezan las sirenas.

* [Bajar al refugio con el resto de la casa ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        En el sótano la fiesta sigue sin más: el café en un termo, las canciones tarareadas en lugar de cantadas.
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        El vigilante antiaéreo pregunta el nombre a todos los del sótano, y anota que memberOnes_sur_name no vive en la casa.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [Quedarse arriba confiando en que sea una falsa alarma ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Es una falsa alarma. Más tarde nadie recordará la canción, solo que por una vez nadie tuvo miedo.
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        No es una falsa alarma. Un cristal estalla en la calle y memberOnes_sur_name se corta con los vidrios.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
Un domingo por la tarde entre cuadros antiguos. En la sala de la pintura moderna hay algunos clavos vacíos en las paredes; una tarjetita dice que las obras se han retirado «por reordenación».

memberOnes_full_name se queda mucho rato delante de un clavo vacío. Un vigilante {memberOnes_gender == "female": la|le} observa.

* [Preguntar al vigilante adónde han ido los cuadros ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        El viejo vigilante mira a su alrededor y susurra el nombre de un almacén, y que él mismo ayudó a llevarlos allí, y que no le gustó hacerlo.
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        La cara del vigilante se endurece. «El arte que el pueblo necesita se expone». Sigue a memberOnes_sur_name hasta la salida.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [Seguir hasta los maestros antiguos sin decir nada]
    La calma de las salas hace lo que siempre ha hecho. De vuelta a casa, la ciudad parece un poco menos ruidosa.
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
El viejo salón de baile aún tiene su orquesta, y la orquesta aún toca lo que le gusta mientras nadie se queje. memberOnes_full_name baila hasta que la camisa se le pega a la espalda.

Cerca de medianoche entra un grupo de camisas pardas y se planta junto a la barra a mirar a los que bailan.

* [Seguir bailando como si no estuvieran ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        La orquesta pasa a un vals, los camisas pardas pierden el interés y se van. La pista vuelve a llenarse.
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        Uno de ellos le pregunta el nombre a memberOnes_sur_name y lo apunta «para más tarde». Se acabó la diversión.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [Salir por la cocina antes de que empiecen a hacer preguntas ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        El cocinero sostiene la puerta de atrás sin decir palabra. La noche es cálida y la música sigue a memberOnes_sur_name calle abajo.
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        La puerta de atrás está cerrada con llave. memberOnes_sur_name tiene que pasar por delante de la barra de todos modos, y siente las miradas hasta la calle.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
Viernes por la noche en el gran café de la Friedrichstraße. Los visitantes extranjeros de los Juegos han traído de vuelta el swing, y durante unas semanas la orquesta lo toca abiertamente. memberOnes_full_name baila como si no hubiera ninguna regla.

En una mesa junto a la pared, un hombre de traje gris lleva toda la noche observando a los que bailan y tomando notas.

* [Acercarse, ofrecerle fuego y charlar de música ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Resulta ser un pesado corriente, un oficinista que apunta los títulos de las canciones. Más tarde, el clarinetista le pone a memberOnes_sur_name un disco en la mano, de regalo.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        Contesta con educación y le pregunta el nombre a memberOnes_sur_name. La libreta no trata de canciones.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [Perderse entre la gente de la pista ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Entre doscientos bailarines, una cara no es nada. Cuando la orquesta para, el clarinetista lanza un disco al público y memberOnes_sur_name lo atrapa.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        El hombre de gris ya ha visto bastante. En la puerta, un portero pide la documentación.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
Cuatro velas, un poco de chocolate y un árbol que en realidad es una rama de pino en un cubo. memberOnes_full_name lee en voz alta un cuento de un libro viejo, porque la radio no tiene nada que decir que nadie quiera oír.

Fuera empiezan las primeras sirenas de la noche.

* [Bajar las velas al sótano y celebrarlo allí ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        El sótano está frío y abarrotado, pero los niños de la casa cantan con vosotros. Por una noche, la guerra está en otra parte.
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        En el sótano abarrotado, alguien pregunta por qué memberOnes_sur_name lee un libro que se prohibió hace años.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [Quedarse arriba junto a las velas ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Los bombarderos pasan sobre otro barrio. Las velas se consumen, y nadie quiere decir lo que todos esperan: que este sea el último invierno de la guerra.
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        La onda expansiva de una bomba en la calle de al lado revienta las ventanas. memberOnes_sur_name protege las velas y se hiere con los cristales.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
Los cañones callan. En el parque, entre cráteres de obús y tocones de árboles talados para leña, se reúnen los que quedan, flacos y aturdidos.

memberOnes_full_name ha traído una lista de nombres. Algunos son los nombres de quienes no están aquí.

* [Leer los nombres en voz alta]
    Uno a uno. Después de cada nombre hay un silencio, y nadie lo llena. Al final, alguien dice: todavía estamos aquí. Tendrá que bastar para empezar.
    -> finish("SUCCESS", "rec_peace_names;")
* [Guardar la lista y simplemente sentarse juntos al sol]
    Nadie habla mucho. El sol calienta, y por primera vez en doce años nadie mira por encima del hombro.
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
Una noche sin planes. memberOnes_full_name cocina para quien pase por allí, y se habla de todo menos del grupo.
* [Acostarse temprano]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
