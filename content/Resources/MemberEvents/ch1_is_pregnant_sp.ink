// La versión española del embarazo del primer capítulo.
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

memberOnes_sur_name espera a que los demás se hayan levantado de la mesa.
—Estoy esperando un niño —dice en voz baja—. Para el otoño. Mi marido no sabe lo que hago los jueves por la noche, y ahora no sé cuánto tiempo más podré seguir haciéndolo.
{money > 10: En la caja del grupo hay dinero, más de lo habitual.|En la caja del grupo solo quedan unos pocos marcos.}
* [Decirle que descanse y que deje el trabajo peligroso]
    ~ outcome = 0
    Asiente, aliviada y avergonzada a la vez. «Todavía puedo escribir. Escribir no es peligroso». Nadie le lleva la contraria, aunque todos saben que sí lo es.
* [Darle algo del dinero del grupo]
    ~ outcome = 1
    Lo rechaza dos veces antes de coger los billetes. «Para el cochecito», dice, e intenta reírse.
- -> END
