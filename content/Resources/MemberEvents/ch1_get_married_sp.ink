// La versión española de la boda del primer capítulo.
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

memberOnes_full_name deja sobre la mesa una tarjeta impresa: una boda en el registro civil de Neukölln y, después, una pequeña fiesta en el cuarto de atrás de una taberna.
—Estáis todos invitados. Todos, lo digo en serio.
Alguien pregunta si los demás invitados saben a qué se dedica el grupo. memberOnes_sur_name se queda mirando la tarjeta un buen rato.
* [Ir, y dejar la política fuera de la fiesta]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    Es una buena noche. Durante unas horas nadie cuchichea, y el acordeonista se sabe todas las canciones de siempre.
* [Aconsejar una boda discreta, sin el grupo]
    ~ outcome = 1
    —Entonces me casaré {memberOnes_gender == "female": sola|solo} —dice memberOnes_sur_name, y la tarjeta sigue sobre la mesa mucho después de que los demás se hayan ido.
- -> END
