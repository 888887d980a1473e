// La versión española del tercer capítulo: a un antiguo miembro lo han visto salir de la jefatura de policía.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberTwos_full_name lo vio el martes, en la esquina de la Alexanderplatz: memberOnes_full_name, que dejó el grupo, saliendo de la jefatura de policía con el sombrero calado. Hoy memberOnes_sur_name está en la puerta del piso y pide hablar con todos.
—Me tuvieron allí seis horas —dice memberOnes_sur_name—. Me enseñaron fotografías. Dije que no conocía a nadie. He venido a avisaros, no a pedir nada.
* [Escuchar a memberOnes_sur_name y volver a {memberOnes_gender == "female": aceptarla|aceptarle}]
    ~ outcome = 0
    Hablan hasta que llega la hora de tapar las ventanas. memberOnes_sur_name nombra cada cara de las fotografías que recuerda. Al final de la noche, el grupo ha decidido volver a confiar en {memberOnes_gender == "female": ella|él}, y tener cuidado por todos.
* [Darle las gracias y cortar todo vínculo]
    ~ outcome = 1
    memberOnes_sur_name se va sin protestar. El grupo renuncia al contacto de Kreuzberg que {memberOnes_gender == "female": ella|él} conocía. memberTwos_sur_name mira por la ventana hasta que la calle se queda vacía.
- -> END
