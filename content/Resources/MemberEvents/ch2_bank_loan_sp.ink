// La versión española del préstamo bancario del segundo capítulo.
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

memberOnes_full_name trabaja en una caja de ahorros y ha hecho las cuentas en el dorso de un sobre.
—Un préstamo pequeño para una máquina de coser nueva. Nadie preguntará para qué es de verdad el dinero. Pero hay que devolverlo antes de un año.
{money < 10: La caja del grupo está casi vacía.|Al grupo todavía le quedan {money} marcos.}
* [Pedir el préstamo]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    memberOnes_sur_name firma los formularios a la mañana siguiente. El dinero da para papel y tinta durante dos meses.
* [Negarse: las deudas dejan rastro]
    ~ outcome = 1
    El sobre con las cuentas acaba en la estufa.
- -> END
