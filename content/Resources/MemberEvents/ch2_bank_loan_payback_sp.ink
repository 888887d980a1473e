// La versión española del primer plazo del préstamo, en el segundo capítulo.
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

Sobre la mesa hay una carta abierta de la caja de ahorros: el primer plazo de veinte marcos por la «máquina de coser» vence a fin de mes. memberOnes_full_name la ha leído tantas veces que el pliegue se ha ablandado.
{money >= 20: El grupo tiene {money} marcos.|El grupo solo tiene {money} marcos.}
* {money >= 20} [Pagar el plazo]
    ~ outcome = 0
    memberOnes_sur_name paga en persona en la ventanilla y charla con el empleado sobre el tiempo. El expediente queda cerrado, y allí nadie preguntará jamás por una máquina de coser.
* [Pedir más tiempo al banco]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    El director concede un aplazamiento, pero pregunta dónde está la máquina y si podría verla. memberOnes_sur_name promete traer una muestra de costura. Al salir, {memberOnes_gender == "female": ella|él} se da cuenta de que alguien ha empezado una nota en su expediente.
- -> END
