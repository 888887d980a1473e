// La versión española del divorcio del segundo capítulo.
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

memberOnes_full_name se sienta a la mesa sin quitarse el abrigo. Anoche, memberTwos_full_name encontró las octavillas detrás del armario. No hubo gritos. «O eso o yo», dijo memberTwos_sur_name. «No pienso esperar cada noche en la ventana a que un coche se pare delante de casa».
—{memberTwos_gender == "female": La|Le} entiendo —dice memberOnes_sur_name—. Eso es lo peor.
* [memberOnes_sur_name se queda en el grupo]
    ~ outcome = 0
    La carta del abogado llega un mes después. memberOnes_sur_name se muda a una habitación amueblada en Kreuzberg con una maleta y una caja de libros, y llega puntual a la reunión siguiente.
* [memberOnes_sur_name se aparta durante un tiempo]
    ~ outcome = 1
    —Solo hasta que las cosas estén más tranquilas en casa —dice memberOnes_sur_name en la puerta. Nadie pregunta cuándo será eso.
- -> END
