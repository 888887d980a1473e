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
- player_event == "ANTISEMITIC_NEIGHBOR": -> antisemitic_neighbor
- player_event == "DISCUSSION_WITH_CHRISTIAN_FRIENDS": -> christian_friends
- player_event == "ANTISEMITIC_BOSS": -> antisemitic_boss
- player_event == "ANTICOMMUNIST_BOSS": -> anticommunist_boss
- player_event == "OWENS_PERFORMANCE": -> owens_performance
- player_event == "BROKEN": -> broken
- player_event == "PREVENTIVE_MEASURE": -> preventive_measure
- player_event == "JEWISH_NEIGHBORS": -> jewish_neighbors
- player_event == "ARYAN_COMPARTMENT": -> aryan_compartment
- player_event == "POLISH_CHURCH": -> polish_church
- player_event == "WOCHENSCHAU": -> wochenschau
- player_event == "SUICIDE": -> suicide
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

=== antisemitic_neighbor ===
Durante la noche alguien ha escrito con tiza una palabra en la puerta del piso, una palabra sacada de los periódicos pardos, y una estrella al lado. La señora Gerlach, la vecina de enfrente, espera en el umbral de su puerta con los brazos cruzados.
«La gente como ustedes haría mejor en buscarse otro sitio», dice. «Esta es una casa decente».
* [Lavar la puerta mientras ella mira]
    memberOnes_sur_name trae un cubo y frota hasta que la madera queda pálida. La señora Gerlach entra en su casa sin decir palabra. Un piso más abajo, una puerta se entreabre y vuelve a cerrarse: alguien lo ha visto y no dice nada, ni a favor ni en contra.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_SCRUBBED"
* [Contestarle: ese nombre lleva once años en esta puerta]
    «Once años», dice memberOnes_sur_name, «y en todo ese tiempo no ha tenido usted ni una sola queja». Ella se sonroja y da un portazo. Había que decirlo. En este rellano no se olvidará.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_ANSWERED"
- -> END

=== christian_friends ===
Después del oficio de la tarde, el pequeño círculo de la parroquia se queda en la sacristía con un café aguado: el organista, dos maestros, la anciana señora Brandes. El organista lee en el periódico que el nuevo gobierno llama al cristianismo el fundamento de la moral del pueblo y promete protegerlo.
«Entonces, ¿por qué sus hombres gritan “Muerte a los judíos” bajo mi ventana por las noches?», pregunta la señora Brandes en medio del silencio. Todos miran a memberOnes_sur_name.
* [Decirlo claramente: un cristiano no puede callar ante esto]
    Los maestros miran sus tazas y el organista dobla el periódico. Pero la señora Brandes asiente, y de camino a casa uno de los maestros camina un rato junto a memberOnes_sur_name y pregunta, muy bajo, si hay otros que piensan lo mismo.
    ~ outcome = "CHRISTIAN_FRIENDS_SPOKE"
* [Proponer que esperen a ver qué hace de verdad el gobierno]
    Hay alivio en la mesa, y más café. Solo la señora Brandes sigue sentada con las manos en el regazo. «Esperar», dice, «también es una decisión». memberOnes_sur_name no sabe qué responderle.
    ~ outcome = "CHRISTIAN_FRIENDS_WAITED"
- -> END

=== antisemitic_boss ===
El director Lemke llama a memberOnes_sur_name a su despacho y cierra la puerta acolchada. Siempre ha sido correcto, incluso amable. Ahora mira el vade de su escritorio.
«Algunos clientes han hecho preguntas», dice. «Y el nuevo, el de la célula del partido en la empresa, ha hecho una lista. Sería mejor para la casa que a partir del lunes trabajara usted en la oficina del fondo. Lejos del mostrador. De momento».
* [Pedirle que diga claramente lo que quiere decir]
    Lemke se quita las gafas y se frota los ojos. «Quiero decir que no puedo protegerle», dice, «y que me avergüenzo de ello». Es más de lo que diría la mayoría. No cambia nada.
    ~ outcome = "ANTISEMITIC_BOSS_ASKED"
* [Aceptar la oficina del fondo sin decir palabra]
    memberOnes_sur_name se lleva una lámpara y un cajón de expedientes al cuarto que hay detrás del almacén. En el pasillo los compañeros son amables, y prudentes. Desde la oficina del fondo nadie ve quién entra y quién sale, y algún día eso puede servir.
    ~ outcome = "ANTISEMITIC_BOSS_ACCEPTED"
- -> END

=== anticommunist_boss ===
El dueño, afiliado al partido desde el año pasado, ha mandado colgar junto al reloj de fichar una hoja escrita a máquina: cada empleado debe declarar por escrito que no pertenece a ninguna organización marxista. El señor Vogt, el jefe de oficina, lleva él mismo el formulario a la mesa de memberOnes_sur_name.
«Firma todo el mundo», dice. «Sé lo que era usted. No quiero saber lo que es».
* [Firmar: una mentira en un papel permite seguir con el trabajo]
    memberOnes_sur_name firma con pulso firme. Vogt seca la tinta con el secante y asiente, como ante un recibo. Una firma no es más que una firma. Aun así, la pluma pesaba más de lo debido.
    ~ outcome = "ANTICOMMUNIST_BOSS_SIGNED"
* [Guardar el formulario en el cajón y prometerlo para mañana]
    Vogt mira el cajón y luego a memberOnes_sur_name. «Mañana», repite, y se va. Por la tarde toda la oficina sabe quién no ha firmado todavía. Mañana hará falta una respuesta.
    ~ outcome = "ANTICOMMUNIST_BOSS_PUT_OFF"
- -> END

=== owens_performance ===
En la taberna de la esquina los hombres siguen discutiendo sobre los Juegos, semanas después de que arriaran las banderas. En la pared cuelga una página de una revista ilustrada: el estadounidense Jesse Owens en la meta, cuatro medallas de oro en una sola semana.
«Un capricho de la naturaleza», dice el hombre del grupo local del partido, lo bastante alto para que lo oigan todas las mesas. «Eso no demuestra nada». El tabernero frota un vaso. Alguien mira de reojo a memberOnes_sur_name.
* [Decir que el hombre más rápido del estadio fue el hombre más rápido del estadio]
    Algunos hombres se ríen, el tabernero también. El del partido no. Vacía su vaso y se marcha sin pagar, y el tabernero le deja irse. Mañana la taberna estará algo más callada.
    ~ outcome = "OWENS_SPOKE"
* [Alzar el vaso por Luz Long, que quedó segundo y felicitó al vencedor]
    Nadie puede objetar nada a un brindis por un saltador de longitud alemán. Los vasos se alzan a lo largo de toda la barra, y todos saben por qué más se está brindando. El del partido también bebe, con cara agria.
    ~ outcome = "OWENS_TOASTED"
- -> END

=== broken ===
Paul ha vuelto. El otoño pasado se lo llevaron de su caseta del huerto; desde entonces, ni una palabra, y ahora está en el viejo punto de encuentro junto al canal, como si no hubiera pasado el tiempo. Ha adelgazado. Sonríe demasiado deprisa.
«Me han soltado», dice. «¿Dónde os reunís ahora? ¿Quién sigue ahí?». Sus manos no se están quietas.
* [No contarle nada y pasear un rato con él, como amigos]
    Caminan junto al agua y hablan de su madre, del tiempo, de nada. En el puente Paul se detiene. «Me hicieron firmar algo», dice. «Ni siquiera sé qué». Llora. Esta noche el grupo cambiará sus lugares de reunión.
    ~ outcome = "BROKEN_WALKED_WITH_HIM"
* [Darse la vuelta antes de que vea nada y avisar a los demás]
    El aviso corre esa misma tarde: sitios nuevos, horas nuevas, nadie se acerca a Paul. Es lo correcto, y sabe a traición.
    ~ outcome = "BROKEN_CUT_OFF"
- -> END

=== preventive_measure ===
Un sargento de policía sube la escalera con una lista de nombres de antes de 1933. Es educado, casi aburrido. El nombre de memberOnes_sur_name está en ella, de los viejos tiempos del partido.
«Una medida preventiva», dice. «A partir de ahora se presentará usted en la comisaría todos los lunes. Al que se le olvida, lo vamos a buscar».
* [Presentarse cada lunes, puntualmente, como haría una persona inofensiva]
    La comisaría huele a cera de suelos y a abrigos mojados. El funcionario sella la tarjeta sin levantar la vista. Cada lunes cuesta una hora y un poco de orgullo, y les muestra a alguien que no tiene nada que esconder.
    ~ outcome = "PREVENTIVE_MEASURE_REPORTED"
* [Sacar del piso los papeles del grupo antes del primer lunes]
    Esa noche los papeles viajan en un cochecito de bebé, bajo una manta, hasta un sótano de la calle de al lado. El lunes el sargento vuelve con un compañero y abre todos los armarios. Encuentra jabón, pan y el calendario del año pasado.
    ~ outcome = "PREVENTIVE_MEASURE_CLEARED"
- -> END

=== jewish_neighbors ===
Los Weinberg, del primer piso, se marchan. Desde las leyes del año pasado ya no son ciudadanos, y su hijo no ha encontrado plaza de aprendiz en ninguna parte. Tienen visados para Buenos Aires. Un chamarilero ha ofrecido veinte marcos por todo el salón, piano incluido.
La señora Weinberg está de pie entre las cajas. «Treinta años en esta casa», dice, «y ahora nadie en la escalera nos mira a la cara».
* [Bajarles las maletas hasta el taxi, delante de toda la casa]
    En las ventanas que dan al patio se mueven los visillos. memberOnes_sur_name baja las maletas de todos modos. Junto al taxi, el señor Weinberg retiene largo rato la mano que se le tiende. «Escribiremos», dice. Nadie más ha bajado a despedirse.
    ~ outcome = "JEWISH_NEIGHBORS_SEEN_OFF"
* [Pagar un precio justo por el aparador que el chamarilero quería por nada]
    memberOnes_sur_name cuenta ochenta marcos, dinero que al grupo le hace mucha falta. La señora Weinberg mira los billetes y no consigue hablar. Alcanzará para el último alquiler y los billetes a Hamburgo, y el aparador se queda, un poco grande para la habitación.
    ~ outcome = "JEWISH_NEIGHBORS_PAID"
- -> END

=== aryan_compartment ===
En el tren de vuelta de los lagos el compartimento va lleno y hace calor. En Wannsee sube una señora mayor y se sienta junto a la ventanilla con un ejemplar de la Jüdische Rundschau. Un hombre con la insignia del partido en la solapa la observa largo rato.
«Este es un compartimento alemán», dice por fin. «Váyase al pasillo». Nadie dice nada. La señora dobla despacio su periódico.
* [Coger su bolsa y salir con ella al pasillo]
    Se quedan de pie ante la ventanilla hasta la ciudad, mirando pasar los pinos. En la estación del Zoo la señora solo dice: «No debería haberlo hecho». Y luego: «Gracias».
    ~ outcome = "COMPARTMENT_STOOD_BY_HER"
* [Mirar por la ventanilla, como todos los demás]
    La señora se levanta y sale. El hombre estira las piernas sobre el asiento vacío. memberOnes_sur_name mira los pinos hasta la ciudad y no deja de ver sus manos doblando el periódico.
    ~ outcome = "COMPARTMENT_LOOKED_AWAY"
- -> END

=== polish_church ===
Una tarde entre semana la iglesia está fría y casi vacía. En el último banco está de rodillas un joven de la edad de memberOnes_sur_name, con el distintivo amarillo de la P violeta cosido a la chaqueta: uno de los trabajadores polacos del campo junto al canal. El sacristán baja por el pasillo central hacia él.
«Los polacos no pueden entrar aquí», sisea. «Tenéis vuestra propia misa. Fuera».
* [Arrodillarse a su lado, para que tengan que echar a dos]
    El sacristán se detiene, sin saber qué hacer. memberOnes_sur_name se arrodilla y espera. Al cabo de un rato el sacristán vuelve a la sacristía murmurando. El joven termina su oración, susurra «Dziękuję» y desaparece en la oscuridad.
    ~ outcome = "POLISH_CHURCH_KNELT"
* [Esperarle fuera y acompañarle de vuelta hacia el campo]
    Fuera, en la nieve, el joven tiembla. Caminan uno al lado del otro, sin una lengua común, hasta la esquina anterior a la alambrada del campo. Allí él se señala el pecho: «Tadeusz». memberOnes_sur_name le dice también un nombre, el verdadero.
    ~ outcome = "POLISH_CHURCH_WALKED"
- -> END

=== wochenschau ===
El cine de la esquina sigue abriendo entre alarma y alarma, sin calefacción, con la mitad de las butacas vacías. Antes de la película pasan el noticiario: hombres canosos del Volkssturm con el fusil al hombro, muchachos junto a un cañón antiaéreo, un general que habla del vuelco inminente de la guerra. En la oscuridad, junto a memberOnes_sur_name, un hombre se ríe una vez, breve y amargo, y la linterna del acomodador se vuelve hacia la fila.
* [Reírse también, bajito, para que la linterna no encuentre una sola cara]
    Una segunda risa, luego una tercera desde las últimas filas. La linterna vaga impotente de fila en fila y se apaga. Por un momento, en la oscuridad, todo el cine sabe lo que piensa.
    ~ outcome = "WOCHENSCHAU_LAUGHED"
* [No moverse y mirar la pantalla hasta que la luz pase de largo]
    La linterna se detiene en el hombre que está junto a memberOnes_sur_name. El acomodador se lo lleva fuera durante la película. Nadie se vuelve. En la pantalla, una muchacha canta a un soldado que vuelve a casa.
    ~ outcome = "WOCHENSCHAU_KEPT_STILL"
- -> END

=== suicide ===
El señor y la señora Albrecht, del cuarto piso, se han puesto la ropa de domingo, un martes. Su hijo cayó en el este hace dos inviernos, y en toda la casa se sabe lo cerca que están los rusos. La señora Albrecht le trae a memberOnes_sur_name una caja: el mantel bueno, el molinillo de café, su costurero.
«Ya no lo vamos a necesitar», dice, muy tranquila. «Lo hemos decidido. No vamos a esperar a lo que viene».
* [Sentarse con ellos y pedirles que se queden, por el día de después]
    memberOnes_sur_name se queda hasta que oscurece y habla de la primavera, de los niños de la casa, del día después de la guerra, cuando alguien tendrá que saber cómo se saca adelante una casa. Por fin la señora Albrecht llora. El señor Albrecht vuelve a meter la caja en el armario. «Un día más», dice.
    ~ outcome = "SUICIDE_STAYED_WITH_THEM"
* [Coger la caja y prometer volver esta noche]
    memberOnes_sur_name vuelve a las ocho, y otra vez a medianoche, y llama cada vez hasta que la señora Albrecht abre. «Qué cabezonería», dice por la rendija de la puerta. Por la mañana los Albrecht siguen ahí, y la caja sigue en el recibidor.
    ~ outcome = "SUICIDE_CAME_BACK"
- -> END
