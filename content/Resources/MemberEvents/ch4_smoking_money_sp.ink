// La versión española del dinero que se hace humo, en el cuarto capítulo: los cigarrillos valen más que el dinero.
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

Ya nadie quiere marcos del Reich. En el mercado negro de la Alexanderplatz, un paquete de cigarrillos compra pan para una semana. memberOnes_full_name ha encontrado a un hombre que cambia cartillas de racionamiento por cigarrillos, y en la lata del grupo hay {cigarettes} paquetes.
* [Cambiar los cigarrillos por cartillas de racionamiento]
    ~ outcome = 0
    Las cartillas son auténticas. Dan de comer durante un mes a las dos personas del escondite.
* [Guardarlos para sobornos]
    ~ outcome = 1
    —Un guardia siempre acepta cigarrillos —dice memberOnes_sur_name. La lata vuelve a su sitio bajo las tablas del suelo.
- -> END
