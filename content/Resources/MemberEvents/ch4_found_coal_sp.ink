// La versión española del carbón encontrado, en el cuarto capítulo: el invierno de 1944, en un sótano bombardeado.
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

La casa de la Skalitzer Straße ardió en el bombardeo del martes. memberOnes_full_name bajó a su sótano y encontró las carboneras intactas bajo los escombros.
—Nadie lo ha reclamado. La gente que vivía allí está muerta o se ha ido.
{coal > 0: El grupo ya tiene {coal} sacos de carbón.|El grupo no tiene nada de carbón.}
* [Ir a buscarlo de noche para el grupo]
    ~ outcome = 0
    Hacen falta cuatro viajes con una carretilla en plena oscuridad. Por la mañana, la estufa del escondite está caliente por primera vez en semanas.
* [Dejarlo para los vecinos que han perdido su casa]
    ~ outcome = 1
    memberOnes_sur_name escribe con tiza en la pared dónde está el carbón. Por la tarde, las carboneras están vacías, y un niño saluda desde una ventana.
- -> END
