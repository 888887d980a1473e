// La versión española de la medicina robada, en el cuarto capítulo: la herida de un miembro se ha infectado.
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

La herida que memberOnes_full_name trajo a casa se ha infectado, y {memberOnes_gender == "female": ella|él} lleva cuatro días en el sofá con una fiebre que no cede. Las farmacias no tienen nada, y un médico pediría papeles. memberTwos_full_name conoce a una enfermera del hospital auxiliar instalado en la escuela de la Belziger Straße: el armario de las medicinas está cerrado con llave, pero la llave cuelga en la oficina.
{cigarettes >= 2: El grupo tiene {cigarettes} paquetes de cigarrillos, el único dinero que todavía cuenta.|El grupo no tiene cigarrillos para cambiar.}
* [memberTwos_sur_name va al hospital de noche]
    ~ outcome = 0
    memberTwos_sur_name se pone un delantal limpio y un pañuelo en la cabeza, y sale cuando han callado las sirenas.
* {cigarettes >= 2} [Cambiar cigarrillos por pastillas en el mercado negro]
    ~ outcome = 1
    Junto a la iglesia memorial del Káiser Guillermo, un hombre con una maleta se queda con dos paquetes y entrega un cucurucho de papel con pastillas. El jueves la fiebre ha bajado, y memberOnes_sur_name pregunta por las noticias.
* [Esperar, y {memberOnes_gender == "female": mantenerla abrigada|mantenerle abrigado}]
    ~ outcome = 2
    Se turnan junto al sofá toda la noche. La fiebre no se va, y el miedo tampoco.
- -> END
