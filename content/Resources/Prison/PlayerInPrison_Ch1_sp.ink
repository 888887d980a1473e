// La detención de quien dirige el grupo en 1933: los sótanos de la jefatura de policía de la
// Alexanderplatz, con hombres de las SA en los pasillos, y el primer campo, en Oranienburg.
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
// The chapter's week of the arrest: protective custody by decree from week 6 (6 March 1933),
// the camp at Oranienburg from week 9 (27 March 1933), when it had opened.
VAR week = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

La puerta del coche se cierra de golpe y la ciudad pasa detrás de una rejilla de alambre. En la Alexanderplatz bajan a memberOnes_full_name a los sótanos de la jefatura de policía de ladrillo rojo. Las celdas están llenas: comunistas, socialdemócratas, un sindicalista con el labio partido, un chico que vendía el periódico equivocado. En el pasillo hay hombres con camisa parda, y nadie les pide que se vayan.
{timesPlayerWasArrested > 0: El sargento de la mesa no necesita preguntar el nombre. «Otra vez aquí», dice, y escribe.}

Por la noche suben a memberOnes_sur_name: una lámpara, un escritorio, un hombre que apunta cada palabra. {memberTwos_full_name != "": Pone una fotografía sobre la mesa. Es memberTwos_full_name. «Esta cara la conoce».|«Nombres», dice. «¿Quién imprime sus octavillas?»}

* [Callar: ni un nombre, ni una calle] -> silence
* [Contar una historia que puedan comprobar: el turno, la casera, la tarde en el cine] -> cover
* {has_hideout} [Darles la dirección del escondite: esta semana no hay nadie] -> hideout
* {has_workshop} [Entregarles el taller y su imprenta] -> workshop

=== silence ===
memberOnes_sur_name mira la lámpara y no dice nada.
{timesPlayerWasArrested >= 2: -> file}
Siguen hasta el amanecer. Cuando paran, memberOnes_sur_name no puede mantenerse en pie, y un médico de la celda de al lado le venda las costillas con tiras de una camisa.
Dos semanas después se abre la puerta. Una firma al pie de un formulario que dice que aquí no ha pasado nada, y luego la calle. Los tranvías siguen circulando.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name lo cuenta despacio, tres veces, siempre igual: el turno de tarde, la casera que puede jurar la hora, la película en el Babylon. Un agente va a comprobarlo. Con las manos temblorosas, la casera dice justo lo que hay que decir.
{timesPlayerWasArrested > 0:
    Esta vez tardan más en dar la historia por buena. A las dos semanas memberOnes_sur_name vuelve a la calle, con una advertencia y un expediente más grueso.
    ~ weeksSpentInPrison = 2
- else:
    A la semana memberOnes_sur_name vuelve a la calle, con una advertencia y un expediente.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name les da la calle y el número. Esta semana no hay nadie allí. El grupo tendrá que buscar otro sótano, y quienes se escondían en él tendrán que confiar en gente nueva.
El hombre del escritorio lo apunta y sonríe por primera vez. Tres días después dejan salir a memberOnes_sur_name.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name les indica la trastienda y la imprenta. Esa misma tarde precintan la puerta y queman el papel en el patio.
Por una vez, el hombre del escritorio cumple su palabra. A la semana memberOnes_sur_name sale por delante de los guardias, sabiendo que el grupo tendrá que empezar de nuevo con una máquina de escribir.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
{week >= 6:
    Esta vez hay una carpeta sobre la mesa con el nombre de memberOnes_full_name en la tapa y, al lado, un formulario ya rellenado: detención preventiva, por tiempo indefinido. Ningún tribunal verá nunca el caso.
    {week >= 9:
        «Oranienburg», dice el hombre del escritorio. «En la vieja fábrica de cerveza hay sitio».
    - else:
        «En la ciudad ya no queda sitio», dice el hombre del escritorio. «Le llevamos a una cárcel fuera de ella».
    }
- else:
    Esta vez hay una carpeta sobre la mesa con el nombre de memberOnes_full_name en la tapa. «La tercera vez», dice el hombre del escritorio. «De aquí ya no sale». Nadie habla de un juez ni de un juicio.
}
* [Aguantar lo que venga y guardarse los nombres de los demás] -> camp
* [Correr hacia el portón cuando carguen el camión en el patio] -> shot

=== camp ===
{week >= 9:
    Al alba, un camión lleva a memberOnes_sur_name y a otros veinte hacia el norte, fuera de la ciudad, al campo de Oranienburg. Semanas después sale a escondidas una nota: unas líneas a lápiz, y todos los nombres siguen a salvo.
- else:
    Al alba, un furgón cerrado lleva a memberOnes_sur_name y a unos pocos más fuera de la ciudad, a una cárcel cuyo nombre nadie les dice. Semanas después sale a escondidas una nota: unas líneas a lápiz, y todos los nombres siguen a salvo.
}
Para el grupo es el final. Sin memberOnes_sur_name nadie mantiene unidos los hilos.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
El portón está abierto para el camión, y memberOnes_sur_name echa a correr.
El aviso oficial dirá {memberOnes_gender == "female": «abatida en un intento de fuga»|«abatido en un intento de fuga»}. Lo escriben de muchos que nunca corrieron. A la familia no le dejan ver a memberOnes_sur_name por última vez.
El grupo se reúne una vez más, en silencio, en una trastienda. Luego cada cual vuelve a casa por su lado.
~ consequence = "KILLED"
-> END
