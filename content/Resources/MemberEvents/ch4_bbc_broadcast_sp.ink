// La versión española de la emisión de la BBC, en el cuarto capítulo: escucharla se castiga con la muerte, y un miembro tiene una radio.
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

Desde que empezó la guerra, memberOnes_full_name guarda el aparato de radio bajo una manta. Esta noche, el servicio en alemán de la BBC informa de los combates en el este, con cifras que los periódicos de aquí no imprimirán jamás. Todos en la habitación conocen la pena por escucharla.
* [Anotar lo que se ha dicho y difundirlo]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    Al amanecer, las notas se han convertido en cuarenta hojitas, deslizadas bajo las puertas desde Moabit hasta Wedding.
* [Escuchar, y no decírselo a nadie]
    ~ outcome = 1
    Se quedan a oscuras hasta que termina la emisión. Luego memberOnes_sur_name vuelve a envolver el aparato en la manta.
- -> END
