// La versión española de la fábrica de espoletas del tercer capítulo: la oficina de empleo envía allí a un miembro, junto a trabajadoras forzadas.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

La carta de la oficina de empleo es breve: memberOnes_full_name debe presentarse el lunes en una fábrica de espoletas de Weißensee, trabajo por turnos, diez horas. Los hombres están en el frente; las mujeres tienen que llenar los proyectiles.
—En la nave de al lado hay extranjeras —dice memberOnes_sur_name—. Mujeres y chicas traídas de Polonia, algunas de menos de dieciséis años. No les está permitido hablar con nosotras. Duermen en unos barracones detrás del depósito de carbón.
* [Aceptar el trabajo, y encontrar la manera de hablar con ellas]
    ~ outcome = 0
    La segunda semana, memberOnes_sur_name deja medio panecillo en el alféizar de una ventana de los lavabos. Al día siguiente, en su lugar, hay un trozo de papel con un nombre y unas pocas palabras en alemán.
* [Aceptar el trabajo, y no levantar la cabeza]
    ~ outcome = 1
    memberOnes_sur_name cuenta espoletas diez horas al día y vuelve a casa demasiado {memberOnes_gender == "female": cansada|cansado} para hablar. En las reuniones se sienta junto a la estufa y dice poco.
- -> END
