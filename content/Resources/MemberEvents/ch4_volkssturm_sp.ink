// La versión española del Volkssturm, en el cuarto capítulo: a un miembro lo llaman a la milicia popular en el último invierno de la guerra.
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

Ha llegado la llamada para memberOnes_full_name: todos los hombres de dieciséis a sesenta años deben presentarse en la milicia popular, el domingo, en la escuela de la Hauptstraße. Habrá un brazalete, un fusil por cada tres hombres y una zanja que cavar en las afueras de la ciudad.
—No voy a morir por ellos en una zanja en el último mes —dice memberOnes_sur_name. Todos en la habitación saben lo que hacen los consejos de guerra con los desertores. Nadie lo dice.
* [Esconder a memberOnes_sur_name en la caseta del huerto de Schöneberg]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    La caseta tiene una estufa y un sótano para las patatas. memberOnes_sur_name se instala allí el sábado por la noche con una manta y dos libros. A partir de ahora, el grupo le lleva comida y no pregunta nada a los vecinos.
* [memberOnes_sur_name se presenta, y espera la ocasión de escabullirse]
    ~ outcome = 1
    El domingo, memberOnes_sur_name va a la escuela con los papeles en regla. El grupo no vuelve a tener noticias suyas antes de que acabe el invierno.
- -> END
