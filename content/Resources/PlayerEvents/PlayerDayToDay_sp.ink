// Los días propios del personaje del jugador junto al trabajo del grupo, una rama por suceso.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberTwos_full_name = ""
VAR outcome = ""
VAR narrativeOutcome = ""

{
- player_event == "FEEL_WATCHED": -> feel_watched
- player_event == "ANTICOMMUNIST_NEIGHBOR": -> anticommunist_neighbor
- player_event == "DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE": -> former_social_democrat
- player_event == "NEIGHBOR_CAMP": -> neighbor_camp
- player_event == "JOURNALIST_HANDLER": -> journalist_handler
- player_event == "NEW_IDENTITY": -> new_identity
- player_event == "WINTERHILFSWERK": -> winter_relief
- player_event == "WAGE_CUT": -> wage_cut
- player_event == "THE_RELATIVES": -> the_relatives
- player_event == "THE_NEIGHBOR": -> the_neighbor
- player_event == "LAST_LINE_OF_DEFENSE": -> last_line
}
-> END

=== feel_watched ===
Por tercera mañana seguida, el mismo hombre espera frente a la casa de vecinos, con un periódico que nunca lee abierto delante del abrigo. Cuando memberOnes_sur_name sale por el portal, lo dobla y le sigue a veinte pasos.
* [Llevarle por un largo rodeo, por dos patios traseros y la salida de atrás]
    Cuesta una hora. En el segundo patio, memberOnes_sur_name se escurre por la puerta del lavadero, y cuando vuelve a verse la calle, el abrigo ha desaparecido. Esta noche nadie recibirá visitas.
    ~ outcome = "FEEL_WATCHED_SHOOK_OFF"
* [Hacer un día corriente: la panadería, el tranvía, el trabajo]
    memberOnes_sur_name compra pan, va al trabajo en tranvía y vuelve a casa a las seis. El hombre le sigue todo el camino y apunta algo en la parada. Que apunte: no había nada que ver.
    ~ outcome = "FEEL_WATCHED_ORDINARY_DAY"
- -> END

=== anticommunist_neighbor ===
En la escalera, memberOnes_sur_name se cruza con el señor Puttkammer, del segundo, que ahora lleva sus medallas de guerra también entre semana. Se detiene, con una mano en la barandilla.
«Por fin están limpiando la ciudad de rojos», dice. «Y yo sé a qué puertas de esta casa deberían llamar».
* [Darle los buenos días, como si hubiera hablado del tiempo]
    «Buenos días, señor Puttkammer». Él mira un instante de más, luego asiente y sigue bajando. Las octavillas tendrán que salir del piso esta noche.
    ~ outcome = "NEIGHBOR_GREETED"
* [No decir nada y seguir escaleras arriba]
    memberOnes_sur_name sigue subiendo. Detrás, el viejo grita: «¡Una conciencia tranquila no tiene nada que callar!». En el rellano, una puerta se cierra muy despacio.
    ~ outcome = "NEIGHBOR_IGNORED"
- -> END

=== former_social_democrat ===
Willi, que se sentó nueve años junto a memberOnes_sur_name en las asambleas del partido, ha devuelto su carné de afiliado. Lo dice en el huerto, con la vista en sus judías.
«Tengo tres hijos, memberOnes_sur_name. En mi calle sacaron a hombres a rastras de sus casas. Se acabó para mí».
* [Decirle que se le entiende y que la puerta sigue abierta]
    Willi asiente sin levantar la vista. Al despedirse, pone una bolsa de judías en las manos vacías de memberOnes_sur_name. «Para los demás», dice, y nada más.
    ~ outcome = "FRIEND_DOOR_OPEN"
* [Pedirle que guarde una sola cosa para el grupo: una maleta, nada más]
    Willi calla largo rato. «En mi casa no», dice al fin. «No me lo vuelvas a pedir». Tiene miedo, y sigue siendo un amigo.
    ~ outcome = "FRIEND_REFUSED"
- -> END

=== neighbor_camp ===
El señor Lindner, del edificio del patio, ha vuelto. Hace cuatro semanas se lo llevaron en la puerta de la fábrica; ahora está sentado al sol en el patio, flaco, con el sombrero calado. Alguien dice que estuvo en la Columbia-Haus de Tempelhof. Él no dice nada.
* [Dejarle pan y un poco de tabaco delante de la puerta]
    A la mañana siguiente el pan ya no está, y en el escalón hay un papel: «Gracias. No entréis». memberOnes_sur_name lo entiende. Vigilan quién le visita.
    ~ outcome = "NEIGHBOR_CAMP_BREAD"
* [Mantenerse lejos del edificio del patio por ahora]
    Es lo sensato. Aun así, se siente como pasar de largo junto a alguien que se ahoga. memberOnes_sur_name se mantiene lejos y no olvida su cara.
    ~ outcome = "NEIGHBOR_CAMP_AWAY"
- -> END

=== journalist_handler ===
La ciudad se lava la cara para los Juegos: los carteles de los parques han desaparecido, los escaparates relucen. En un café del Kurfürstendamm, un periodista estadounidense le pregunta a memberOnes_sur_name por una calle y luego, en voz más baja, cómo vive de verdad la gente aquí. Dos mesas más allá, un joven cortés del ministerio, que lo ha traído, presta demasiada atención.
* [Contarle en voz baja las detenciones de las que no habla ningún periódico]
    El periodista no apunta nada; solo escucha. Cuando memberOnes_sur_name se va, el joven del ministerio también se levanta. En la esquina desiste. Quizá.
    ~ outcome = "JOURNALIST_TOLD"
* [Elogiar las calles limpias y marcharse]
    «Una ciudad preciosa», dice memberOnes_sur_name, lo bastante alto para las dos mesas. El rostro del periodista se cierra. El único que preguntó escribirá lo que le enseñaron.
    ~ outcome = "JOURNALIST_PRAISED"
- -> END

=== new_identity ===
En una trastienda de Neukölln, un grabador que no hace preguntas extiende los papeles: una ficha de empadronamiento, una cartilla de trabajo, una partida de nacimiento de una parroquia cuyos libros ardieron. El nombre que figura en ellos es memberTwos_full_name.
«Desde hoy usted nació en otro sitio», dice. «Apréndaselo hasta poder decirlo dormido. Olvide el otro nombre. Ese es el que buscan».
* [Decir el nombre nuevo en voz alta, tres veces]
    memberOnes_sur_name lo dice, y a la tercera casi suena a alguien. El nombre antiguo va a la estufa con los papeles antiguos. A partir de ahora, el grupo solo conocerá a memberTwos_full_name.
    ~ outcome = "NEW_IDENTITY_TAKEN"
- -> END

=== winter_relief ===
En la esquina, los cuestores agitan sus huchas rojas para el Auxilio de Invierno. A su lado, el jefe de manzana sostiene una libreta y apunta quién da y quién pasa de largo. La mujer que va delante de memberOnes_sur_name, con una estrella amarilla en el abrigo, no puede dar nada, y tampoco puede pasar sin que la vean.
* [Echar una moneda en la hucha, bajo la mirada del jefe de manzana]
    La moneda tintinea. El jefe de manzana asiente y escribe. Diez pfennigs que el grupo habría necesitado, gastados en pasar desapercibido.
    ~ outcome = "WINTER_RELIEF_GAVE"
* [Seguir andando, con un gesto de saludo a la mujer]
    El lápiz del jefe de manzana se detiene. memberOnes_sur_name siente su mirada en la espalda hasta la esquina. La mujer no ha levantado la vista.
    ~ outcome = "WINTER_RELIEF_REFUSED"
- -> END

=== wage_cut ===
El jefe de oficina reúne a la plantilla. Por el esfuerzo de guerra, dice, las horas extra dejarán de pagarse y se suprime la paga de Navidad. Quien tenga objeciones podrá explicárselas al delegado del Frente del Trabajo.
* [Preguntar con cortesía cuánto tiempo ha de durar el esfuerzo de guerra]
    Silencio en la sala. «Lo que haga falta», dice el jefe, y anota un nombre en su bloc. Después, dos compañeros miran a memberOnes_sur_name como se mira a alguien valiente, o insensato.
    ~ outcome = "WAGE_CUT_ASKED"
* [No decir nada y firmar la lista como todos]
    memberOnes_sur_name firma. Menos dinero para el alquiler, menos para el grupo. Pero el nombre de la lista es uno entre cuarenta, y nadie lo recuerda.
    ~ outcome = "WAGE_CUT_SIGNED"
- -> END

=== the_relatives ===
La prima Erna está en la puerta con sus dos niñas y un carro de mano: su casa de Moabit ardió en el bombardeo de la noche. Todo lo que les queda va en el carro y, encima, bien envuelto, el retrato del Führer de su salita.
* [Acogerlas y bajar al sótano lo que debe seguir escondido]
    Las niñas duermen en la cama de memberOnes_sur_name; Erna, en el sofá. El retrato sube a la pared. En el sótano, detrás de las patatas, está lo que el grupo no puede perder.
    ~ outcome = "RELATIVES_TAKEN_IN"
* [Buscarles sitio en casa de la vecina de abajo]
    Erna se ofende y lo dice. Pero el piso sigue siendo lo que debe ser. La vecina las acoge por dos paquetes de cigarrillos.
    ~ outcome = "RELATIVES_SENT_ON"
- -> END

=== the_neighbor ===
En el refugio del sótano, entre cubos y velas, la señora Sommer, del tercero, se sienta junto a memberOnes_sur_name. El techo tiembla. Su hijo está desaparecido en el este desde el otoño. Cuando la siguiente bomba cae más cerca, susurra: «Pronto se acabará, ¿verdad? Dígame que pronto se acabará».
* [Decirle en voz baja: sí, pronto, y no acabará como dice la radio]
    En la oscuridad, ella aprieta la mano de memberOnes_sur_name y no dice nada. Por la mañana trae un cuenco de sopa a la puerta, como si no se hubiera dicho nada.
    ~ outcome = "NEIGHBOR_TRUTH"
* [Decirle que aguante y que no es momento para esas palabras]
    Ella asiente y suelta la mano. El encargado del refugio está sentado tres sitios más allá. Quizá eso también sea una forma de bondad.
    ~ outcome = "NEIGHBOR_CAREFUL"
- -> END

=== last_line ===
El chico del edificio delantero, Heinz, quince años, está en el portal con un uniforme que le queda enorme. Le han dado un brazalete y un lanzagranadas antitanque, y lo lleva como si quemara. Mañana tiene que atrincherarse en el puente. «A los cobardes los ahorcan», dice. «En la estación ahorcaron a uno».
* [Decirle que esconda el arma en el sótano y se vaya con su madre]
    Mira largo rato a memberOnes_sur_name. Luego baja el arma por la escalera del sótano. A la mañana siguiente, en el puente, falta un chico.
    ~ outcome = "BOY_SENT_HOME"
* [Darle pan para la mañana; no decir nada que pueda llevarle a la horca]
    Se lo come allí mismo, como el niño que es. memberOnes_sur_name le ve marcharse hacia el puente y no puede dejar de pensar en ello.
    ~ outcome = "BOY_WENT"
- -> END
