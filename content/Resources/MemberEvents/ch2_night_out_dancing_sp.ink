// La versión española de la noche de baile del segundo capítulo: el verano de 1936, una noche de swing mientras la ciudad está llena de visitantes.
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
VAR outcome = -1
VAR narrativeOutcome = ""

Las banderas olímpicas cuelgan de todas las ventanas de la Kurfürstendamm, y los cafés tocan música que hace un año habrían llamado degenerada. A memberOnes_full_name {memberOnes_gender == "female": la|le} han invitado a un salón de baile de Friedrichshain donde la orquesta pone discos americanos a partir de las diez.
—Por una noche —dice memberOnes_sur_name—, me gustaría olvidar que tenemos miedo.
* [Ir, todos juntos]
    ~ outcome = 0
    La pista está abarrotada de jóvenes con pantalones anchos y chaquetas prestadas. Nadie levanta el brazo. Durante dos horas, el grupo no hace otra cosa que bailar.
* [Dejar que memberOnes_sur_name vaya y vigilar desde fuera]
    ~ outcome = 1
    memberOnes_sur_name sale a la una de la madrugada, con las mejillas encendidas y riendo, y por una vez el camino a casa se hace corto.
- -> END
