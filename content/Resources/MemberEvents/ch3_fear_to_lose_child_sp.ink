// La versión española del miedo a perder el niño, en el tercer capítulo, durante el invierno frío.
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

Hace una semana que no hay carbón en el edificio de memberOnes_full_name, y el piso está tan frío que el agua se congela en la jarra. memberOnes_sur_name está de seis meses y tiene dolores desde el domingo. El médico que trajo al mundo a los hijos de su hermana era judío; hace tres años que no le permiten atender a pacientes, y nadie sabe dónde está ahora.
{medicine > 0: El grupo tiene {medicine} cajas de medicamentos en el sótano.|El estante del sótano donde se guardaban los medicamentos está vacío.}
* {medicine > 0} [Llevarle medicamentos del sótano]
    ~ outcome = 0
    Las pastillas alivian los dolores, y una vecina le presta una segunda manta. Por primera vez en una semana, memberOnes_sur_name duerme una noche entera.
* [Los demás se encargan de sus tareas hasta la primavera]
    ~ outcome = 1
    memberOnes_sur_name se queda en casa junto a la estufa. Los demás le llevan pan y noticias, y se llevan las octavillas que ella habría repartido.
- -> END
