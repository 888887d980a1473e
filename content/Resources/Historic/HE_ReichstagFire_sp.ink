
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

Poco después de las nueve, {members_sur_name} vuelve a casa a pie por la orilla del Spree cuando el cielo sobre el Tiergarten se vuelve naranja. La gente corre hacia la Königsplatz. «¡El Reichstag! —grita alguien—. ¡Está ardiendo el Reichstag!»
En el cordón policial, la multitud mira en silencio cómo la cúpula de cristal brilla por dentro. Bomberos, reflectores, olor a humo. Entonces se detiene un coche con banderines en las aletas, y un hombre de camisa parda ya lo dice en voz bien alta para que todos lo oigan: han sido los comunistas, es la señal de su levantamiento.
{political_view == "Communist": {members_sur_name} piensa en la libreta de direcciones del partido, en el cajón de casa, y en los nombres que contiene.|{members_sur_name} piensa en los amigos del coro obrero y en las listas que la policía lleva años haciendo sobre ellos.}

* [Quedarse, mirar y grabarse cada cara del coche]
    -> watch
* [Correr a Wedding a avisar a Emil, que guarda la lista de nombres del grupo]
    -> warn

=== watch ===
El hombre de camisa parda se da cuenta de que {members_sur_name} no aplaude. «Usted. ¿Qué le parece el trabajo de sus amigos?»
* [No decir nada, bajar la vista y retroceder entre la gente]
    La multitud se cierra alrededor de {members_sur_name}. Nadie le sigue. En casa, la radio ya habla de un complot comunista.
    -> morning
* [Decir en voz alta que todavía nadie sabe quién prendió el fuego]
    -> spoke_up

=== spoke_up ===
—Todavía nadie sabe quién ha hecho esto —dice {members_sur_name}. Por un momento el silencio es absoluto. Luego dos hombres sujetan a {members_sur_name} por los brazos, aparece una libreta y un policía apunta el nombre y la dirección.
—Ya iremos a buscarle —dice el hombre de camisa parda, casi con amabilidad—. Ahora ya no hay prisa.
~ arrested_after_scene = 1
~ reason_for_arrest = "Difusión de rumores sobre el incendio del Reichstag"
~ heat_multiplicator = 4
-> morning

=== warn ===
Emil abre en camiseta. No se ha enterado de nada. Juntos meten la lista en la cocina de carbón hoja por hoja, cuarenta nombres, hasta que solo queda ceniza. La mujer de Emil, junto a la ventana, cuenta los coches de policía de la calle.
-> morning

=== morning ===
Por la mañana, el presidente del Reich ha firmado un decreto. Las libertades de expresión, de prensa y de reunión quedan suspendidas «hasta nuevo aviso». Los camiones recorren Wedding y Neukölln, y los hombres a los que se llevan en zapatillas no vuelven a casa esa semana.
-> END
