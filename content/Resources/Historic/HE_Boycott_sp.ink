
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

El sábado por la mañana, {members_sur_name} sale a por pan y encuentra la ciudad cambiada. Delante de la mercería de Kaufmann, en la esquina, hay dos jóvenes con camisa parda. Un cartel cruza el escaparate: «¡Alemanes! ¡Defendeos! ¡No compréis a los judíos!». En el cristal, alguien ha pintado una estrella de David con pintura amarilla.
{is_jewish: {members_sur_name} conoce al señor Kaufmann de la sinagoga de la Rykestraße. Esta mañana, la familia de {members_sur_name} ha decidido que los niños no salgan de casa.|Hace once años que {members_sur_name} compra botones e hilo al señor Kaufmann. Está detrás del mostrador, con su traje bueno, mirando al frente.}
La gente aminora el paso, mira y sigue adelante. Una mujer con la bolsa de la compra duda ante la puerta, y uno de los piquetes le hace una foto.

* [Pasar de largo como los demás]
    -> past
* [Entrar y comprar un carrete de hilo negro]
    -> inside

=== past ===
{members_sur_name} sigue hasta la panadería. El pan no sabe a nada. Al volver, el escaparate de la mercería está a oscuras y la puerta, cerrada con llave en pleno día.
-> after

=== inside ===
—Un alemán no compra aquí —dice el piquete, y se planta en la puerta.
* [Decir «Compro donde quiero» y apartarlo para pasar]
    -> pushed
* [Dar media vuelta y volver el lunes por el patio]
    El lunes por la mañana, {members_sur_name} llama a la puerta trasera. El señor Kaufmann la entreabre, vende un carrete de hilo y dice en voz baja: «Gracias. Por favor, no vuelva. No es seguro para usted».
    -> after

=== pushed ===
El piquete empuja a su vez. {members_sur_name} cae contra el marco de la puerta, y una bota le alcanza dos veces en las costillas antes de que el señor Kaufmann tire de {members_sur_name} hacia dentro. Cierra con llave y le da un vaso de agua sin decir palabra. Al otro lado del cristal, el piquete anota algo en una libreta.
~ injured_after_scene = 1
-> after

=== after ===
Por la noche, la radio dice que la acción se ha llevado a cabo con disciplina. Una semana después llega la ley que expulsa de sus puestos a los funcionarios judíos.
-> END
