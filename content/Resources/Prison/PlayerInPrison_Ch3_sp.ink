// La detención de quien dirige el grupo en el otoño de 1941, cuando empiezan las deportaciones de
// los judíos de Berlín: la Gestapo, la prisión preventiva de Moabit, el Tribunal del Pueblo, Plötzensee y los campos.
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

Vienen a las cinco de la mañana, a la hora en que también vienen a por las familias judías del edificio, a las que llevan con una maleta cada una al punto de reunión y de allí a los trenes de la estación de Grunewald. Esta vez suben un piso más y se llevan a memberOnes_full_name.
Por la noche memberOnes_sur_name está en una celda de la prisión preventiva de Moabit. A través de la pared alguien golpea, despacio, letra a letra, preguntando quién es el recién llegado.
{timesPlayerWasArrested > 0: El funcionario de la Gestapo que viene al día siguiente trae bajo el brazo el expediente de memberOnes_sur_name. Ya es grueso.}

El funcionario habla del Tribunal del Pueblo y de Plötzensee, donde se ejecutan sus sentencias. {memberTwos_full_name != "": Luego pregunta por memberTwos_full_name.|Luego pide nombres.}

* [Callar, hagan lo que hagan] -> silence
* [Contar una historia que puedan comprobar: el trabajo en la fábrica de armamento, las cartillas de racionamiento, los vecinos] -> cover
* {has_hideout} [Darles la dirección del escondite: esta semana no hay nadie] -> hideout
* {has_workshop} [Entregarles el taller y su imprenta] -> workshop

=== silence ===
memberOnes_sur_name no dice nada.
{timesPlayerWasArrested >= 2: -> file}
Los interrogatorios duran días. Cuando terminan, memberOnes_sur_name oye mal de un oído y camina con bastón. El caso se archiva por falta de pruebas, de momento.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name habla de los turnos de noche en la fábrica, del capataz, de las cartillas de racionamiento que se recogen cada mes. El capataz necesita todas las manos y se lo dice a la Gestapo.
{timesPlayerWasArrested > 0:
    Aun así retienen a memberOnes_sur_name dos semanas.
    ~ weeksSpentInPrison = 2
- else:
    A la semana mandan a memberOnes_sur_name de vuelta a la fábrica.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name les entrega el escondite. Esta semana no hay nadie; quienes se ocultaban allí se marcharon hace unos días. Pero el grupo ha perdido un lugar, y son los lugares lo que este invierno mantiene con vida a la gente.
Tres días después dejan salir a memberOnes_sur_name, que no puede mirar a nadie a los ojos.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name les indica el taller. Se llevan la imprenta y los clichés en una furgoneta.
A la semana dejan salir a memberOnes_sur_name. Las octavillas que escriba ahora el grupo habrá que copiarlas a mano.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
El funcionario extiende todo lo que tienen contra memberOnes_sur_name: las detenciones anteriores, las declaraciones de los vecinos, una octavilla con una huella dactilar.
«Detención preventiva», dice. «O el Tribunal del Pueblo. A nosotros nos da bastante igual».
* [Aguantar lo que venga y guardarse los nombres de los demás] -> camp
* [Decirles a la cara lo que se piensa de ellos y de su guerra] -> shot

=== camp ===
La orden se firma ese mismo día. Llevan a memberOnes_sur_name {memberOnes_gender == "female": al campo de mujeres de Ravensbrück|a Sachsenhausen}. El grupo se entera semanas después por una pariente que ha recibido una carta impresa de antemano.
Para el grupo es el final. Sin memberOnes_sur_name nadie mantiene unidos los hilos.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
El Tribunal del Pueblo despacha el caso en menos de una hora. La sentencia es la muerte, por preparación de alta traición.
En Plötzensee permiten a memberOnes_sur_name escribir una carta. Es breve y no nombra a nadie. Llega a la familia después de la ejecución, junto con la factura de las costas.
El grupo se reúne una vez más, en silencio, y lee la carta. Luego cada cual vuelve a casa por su lado.
~ consequence = "KILLED"
-> END
