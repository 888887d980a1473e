// La versión española de la protesta ante la imprenta del primer capítulo.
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

memberOnes_full_name se ha enterado de que los tipógrafos de un periódico prohibido se concentrarán el domingo delante de su antigua imprenta.
—Veinte personas, quizá treinta. Si vamos, verán que no están solos.
{leaflets > 0: En el sótano quedan {leaflets} octavillas.|No quedan octavillas para repartir.}
* [Van todos, y memberOnes_sur_name va en cabeza]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    La policía fotografía a la multitud desde la otra acera y luego la disuelve a porrazos. memberOnes_sur_name vuelve a casa cojeando, con la rodilla hinchada y la cara vuelta para que no la vean las cámaras, pero no todos han pensado en ello.
* [Esta vez no ir]
    ~ outcome = 1
    El lunes los periódicos no dicen ni una palabra de la protesta.
- -> END
