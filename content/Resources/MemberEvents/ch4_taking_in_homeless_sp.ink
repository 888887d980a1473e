// La versión española de los sin techo en la puerta, en el cuarto capítulo: tras el gran bombardeo, una familia sin casa llama a la puerta de un matrimonio del grupo.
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Después del bombardeo del 3 de febrero ha desaparecido media calle. A la mañana siguiente, una mujer con dos niños y un cochecito lleno de ropa de cama espera en la puerta de memberOnes_full_name y memberTwos_full_name. Su casa de Kreuzberg ardió por la noche. El refugio de la estación está lleno.
El piso tiene dos habitaciones, y las provisiones del grupo están guardadas detrás del aparador de la cocina.
{coal > 0: Hay {coal} sacos de carbón en el sótano.|En el sótano ya no queda carbón.}
* [Acogerlos y compartir la comida del grupo]
    ~ outcome = 0
    Los niños duermen en la cocina, donde está la estufa. memberTwos_sur_name sube las octavillas de detrás del aparador al desván. La mujer no hace preguntas, y al cabo de una semana empieza a llevar mensajes ella misma.
* [Mandarlos al refugio con lo que se pueda dar]
    ~ outcome = 1
    memberOnes_sur_name les da una hogaza de pan y la dirección de la oficina de ayuda. Cerrar la puerta es lo más duro que {memberOnes_gender == "female": ella|él} ha hecho en todo el invierno.
- -> END
