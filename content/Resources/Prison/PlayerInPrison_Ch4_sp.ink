// La detención de quien dirige el grupo en el último invierno de la guerra, 1944-1945: las detenciones
// tras el atentado contra Hitler en julio, la prisión de la Lehrter Straße, los bombardeos y los campos.
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

Desde el atentado contra Hitler en julio, la Gestapo detiene a cualquiera que haya aparecido alguna vez en sus ficheros. Sacan a memberOnes_full_name de una cola ante una panadería y cruzan calles de casas calcinadas hasta la prisión celular de la Lehrter Straße.
Las celdas están llenas de oficiales, diplomáticos, sindicalistas, curas. De noche aúllan las sirenas, los guardias corren al refugio y los presos se quedan encerrados.
{timesPlayerWasArrested == 4: Al principio ni se molestan en hacer preguntas. El expediente ya es bastante grueso.}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: El funcionario reconoce la cara de memberOnes_sur_name de la última vez.}

El interrogatorio tiene lugar en una sala con las ventanas tapiadas con tablas. {memberTwos_full_name != "": El funcionario quiere saber de memberTwos_full_name.|El funcionario quiere nombres.}

* [Callar y contar los días que faltan para el final] -> silence
* [Contar una historia que puedan comprobar: la casa bombardeada, una dirección nueva, el desescombro] -> cover
* {has_hideout} [Darles la dirección del escondite: esta semana no hay nadie] -> hideout
* {has_workshop} [Entregarles el taller y su imprenta] -> workshop

=== silence ===
memberOnes_sur_name no dice nada.
{timesPlayerWasArrested >= 2: -> file}
Golpean a memberOnes_sur_name y luego parecen olvidarse del caso; la oficina tiene ahora otras preocupaciones. A las dos semanas un guardia abre la puerta y no dice nada cuando memberOnes_sur_name sale cojeando.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name habla de la casa que ardió, del cuarto nuevo, del desescombro. La mitad de los registros de la ciudad son ceniza; nadie puede contradecir la historia.
{timesPlayerWasArrested > 0:
    Tardan dos semanas en darse por vencidos.
    ~ weeksSpentInPrison = 2
- else:
    A la semana se dan por vencidos.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name les entrega el escondite. Esta semana no hay nadie, pero en este último invierno cada sótano seco vale una vida.
Tres días después dejan salir a memberOnes_sur_name a una ciudad que huele a humo.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name les indica el taller. El funcionario toma nota y manda a dos policías viejos a precintarlo.
A la semana dejan salir a memberOnes_sur_name. La última imprenta del grupo se ha perdido.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
El funcionario ya no pregunta. Lee en voz alta las detenciones anteriores y cierra la carpeta.
«Detención preventiva», dice. «En los campos todavía hay sitio. O espera aquí al Tribunal del Pueblo».
* [Aguantar lo que venga y guardarse los nombres de los demás] -> camp
* [Negarse a firmar nada y quedarse en la celda] -> shot

=== camp ===
Llevan a memberOnes_sur_name en un vagón de mercancías {memberOnes_gender == "female": a Ravensbrück|a Sachsenhausen}. El grupo no vuelve a saber nada. Nadie en el grupo sabe si memberOnes_sur_name llegará a ver el final de la guerra.
Para el grupo es el final. Sin memberOnes_sur_name nadie mantiene unidos los hilos.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_name se queda en la celda y no firma nada.
En un bombardeo nocturno una bomba alcanza el ala. Los guardias están en el refugio; las celdas, cerradas con llave. Por la mañana leen en el patio los nombres de los muertos, y el de memberOnes_sur_name está entre ellos.
El grupo se reúne una vez más, en silencio. Luego cada cual vuelve a casa por su lado.
~ consequence = "KILLED"
-> END
