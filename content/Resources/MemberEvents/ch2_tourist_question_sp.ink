// La versión española de la pregunta en el tranvía, en el segundo capítulo: una visitante extranjera pregunta por el campo junto al aeródromo.
VAR member_event = ""
VAR date = ""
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

En el tranvía de Tempelhof, una joven con una guía en neerlandés se inclina hacia memberOnes_full_name. Ha oído que hay una prisión para opositores políticos justo al lado del aeródromo donde aterrizan los invitados olímpicos. «¿Es verdad?», pregunta en un inglés lento. «En mi país lo dicen, pero aquí todo el mundo sonríe».
memberTwos_full_name, de pie junto a la puerta, lanza a memberOnes_sur_name una mirada que dice: aquí no, ahora no.
* [Contarle la verdad sobre la Columbia-Haus]
    ~ outcome = 0
    memberOnes_sur_name contesta en voz baja: sí, es verdad, y quien sale de allí sale cambiado, si es que sale. En la parada siguiente, la mujer le pone una tarjeta en la mano: un colega suyo da clases en Schöneberg y lleva tiempo esperando a alguien como {memberOnes_gender == "female": ella|él}.
* [Negar con la cabeza y bajarse en la parada siguiente]
    ~ outcome = 1
    memberOnes_sur_name sonríe como todos y baja al calor de la calle. memberTwos_sur_name se baja poco después. «Has hecho lo correcto», dice {memberTwos_gender == "female": ella|él}, y {memberOnes_gender == "female" && memberTwos_gender == "female": ninguna de las dos|ninguno de los dos} se lo cree del todo.
- -> END
