// La versión española del café que niega el servicio, en el segundo capítulo: después de los Juegos vuelven los carteles.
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

Durante los Juegos, los carteles habían desaparecido de los escaparates. Dos semanas después de la ceremonia de clausura han vuelto. El camarero del café de la Oranienstraße, que conoce a memberOnes_full_name desde hace diez años, mira al suelo y dice que ya no puede {memberOnes_gender == "female": atenderla|atenderle}.
El grupo sigue sentado a la mesa y espera a ver qué hace memberOnes_sur_name.
* [Todos se levantan y salen con memberOnes_sur_name]
    ~ outcome = 0
    Salen juntos. El camarero no levanta la vista. En el café nadie dice una palabra, y tampoco los sigue nadie.
* [Reunirse a partir de ahora en el sótano]
    ~ outcome = 1
    —De todos modos, allí es más seguro —dice alguien. memberOnes_sur_name asiente, pero el resto de la noche apenas habla.
- -> END
