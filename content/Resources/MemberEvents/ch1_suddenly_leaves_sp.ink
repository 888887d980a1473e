// La versión española de la silla vacía del primer capítulo.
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

La silla de memberOnes_full_name sigue vacía. Una vecina trae un mensaje: memberOnes_sur_name se ha ido al campo con unos parientes y pide que nadie le escriba.
Puede ser miedo. Puede ser que alguien haya estado haciendo preguntas. Nadie en la habitación sabría decir qué.
* [Llevar las octavillas y la multicopista a otro sótano]
    ~ outcome = 0
    Hacen falta dos noches y una carretilla prestada. El sótano nuevo es húmedo, pero allí nadie conoce a memberOnes_sur_name.
* [Confiar en memberOnes_sur_name y seguir como antes]
    ~ outcome = 1
    —Nos conocemos desde hace años —dice alguien. Los demás están de acuerdo, y esa semana nadie duerme bien.
- -> END
