// La versión española de la posguerra, en el cuarto capítulo: en el sótano, con el frente cada vez más cerca, el grupo habla de lo que vendrá después.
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
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Ahora se oyen los cañones al este, día y noche. En el sótano, a la luz de una vela, memberOnes_full_name dice que dentro de unas semanas todo habrá terminado y que por fin los obreros construirán algo nuevo. memberTwos_full_name se ríe sin alegría.
—En el treinta y dos, tu partido llamaba al mío enemigo de los obreros —dice {memberTwos_gender == "female": ella|él}—, y los camisas pardas pasaron entre nosotros hasta el poder.
Los dos miran a memberThrees_sur_name.
* [Ponerse de acuerdo en una cosa: nunca más los unos contra los otros]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_name lo escribe en el dorso de una cartilla de racionamiento, y todos firman: pase lo que pase, ninguno de nosotros callará cuando se lleven a alguien. No es mucho. Es más de lo que hubo en el treinta y tres.
* [Dejar que zanjen su vieja disputa]
    ~ outcome = 1
    Discuten hasta que la vela se consume. Por la mañana, memberOnes_sur_name y memberTwos_sur_name salen del sótano por separado, y cada uno da los buenos días solo a memberThrees_sur_name.
- -> END
