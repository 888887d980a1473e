// La versión española de la llamada a filas del tercer capítulo: el grupo tiene una noche para decidir.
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

La carta está sobre la mesa, entre las tazas: memberOnes_full_name debe presentarse en el cuartel de Spandau dentro de cuatro días.
—No voy a disparar contra nadie por ellos —dice memberOnes_sur_name—. Pero si no me presento, vendrán a por mi madre.
* [Ayudar a memberOnes_sur_name a desaparecer]
    ~ outcome = 0
    Se encuentra una habitación en Wedding, en casa de una anciana que no hace preguntas. memberOnes_sur_name adopta un nombre nuevo y no sale de casa mientras es de día.
* [memberOnes_sur_name se presenta, y escribe al grupo desde el frente]
    ~ outcome = 1
    La primera carta llega en febrero. La censura ha tachado la mitad. La mitad que queda es suficiente.
- -> END
