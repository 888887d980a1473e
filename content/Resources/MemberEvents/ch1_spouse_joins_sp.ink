// La versión española del cónyuge en la puerta del primer capítulo.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_sur_name no ha venido {memberOnes_gender == "female": sola|solo}. memberTwos_full_name está en el umbral, con un sombrero entre las manos.
—Encontré las octavillas en el cajón del carbón —dice memberTwos_sur_name—. Las quemé. Luego leí la que me había guardado. Quiero ayudar.
memberThrees_sur_name mira a uno y a otro y espera a que el grupo decida.
* [Dar la bienvenida a memberTwos_sur_name en el grupo]
    ~ outcome = 0
    memberTwos_sur_name se sienta al extremo de la mesa. A medianoche ha doblado doscientas octavillas y ha hecho muy pocas preguntas.
* [Decir que no: uno de los dos tiene que quedarse fuera del peligro]
    ~ outcome = 1
    memberTwos_sur_name se va {memberTwos_gender == "female": sola|solo} a casa. memberOnes_sur_name se queda, pero habla poco el resto de la noche.
- -> END
