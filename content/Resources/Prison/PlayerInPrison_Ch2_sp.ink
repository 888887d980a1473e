// La detención de quien dirige el grupo en el verano de los Juegos, 1936: la prisión del sótano de
// la central de la Gestapo, en la Prinz-Albrecht-Straße 8, y el nuevo campo de Sachsenhausen.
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

De cada ventana de Unter den Linden cuelgan banderas; la ciudad enseña su mejor cara a los visitantes de los Juegos. Nadie se fija en el coche que gira hacia la Prinz-Albrecht-Straße. En el sótano de la central de la Gestapo encierran a memberOnes_full_name en una celda apenas más ancha que dos brazos extendidos.
{timesPlayerWasArrested > 0: El funcionario que llega a mediodía ya trae una carpeta. El nombre de memberOnes_sur_name figura en ella desde la última vez.}

Arriba, en una sala alta que fue aula de la escuela de artes antes de que ocuparan el edificio, un hombre con un buen traje ofrece un cigarrillo. {memberTwos_full_name != "": Pronuncia el nombre de memberTwos_full_name y espera.|«Sabemos que no actúa por su cuenta», dice, y espera.}

* [Callar y dejar el cigarrillo donde está] -> silence
* [Contar una historia que puedan comprobar: el trabajo en la cocina de un hotel lleno de huéspedes extranjeros] -> cover
* {has_hideout} [Darles la dirección del escondite: esta semana no hay nadie] -> hideout
* {has_workshop} [Entregarles el taller y su imprenta] -> workshop

=== silence ===
memberOnes_sur_name no dice nada. El hombre del buen traje sale de la sala y entran otros.
{timesPlayerWasArrested >= 2: -> file}
A las dos semanas dejan salir a memberOnes_sur_name. La ciudad tiene que parecer tranquila mientras el mundo mira. En pleno agosto memberOnes_sur_name lleva manga larga para esconder los moratones.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name habla de la cocina del hotel, de los turnos, del cocinero que grita en tres idiomas. Llaman al hotel. El cocinero, que no quiere policías en su cocina durante los Juegos, confirma cada palabra.
{timesPlayerWasArrested > 0:
    Esta vez retienen a memberOnes_sur_name dos semanas antes de dar la historia por buena.
    ~ weeksSpentInPrison = 2
- else:
    A la semana se abre la puerta de la celda.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name les da la dirección del escondite. Esta semana no hay nadie allí. El grupo necesitará otro lugar, y quienes estaban escondidos allí tendrán que confiar en gente nueva.
El hombre del buen traje asiente, como dos colegas que se han puesto de acuerdo. Tres días después memberOnes_sur_name está fuera, entre la multitud de visitantes.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name les indica el taller y su imprenta. Esa tarde suben la imprenta a un camión y vierten la tinta por la alcantarilla.
A la semana dejan salir a memberOnes_sur_name, que sabe que el grupo tardará mucho en volver a imprimir nada.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Sobre la mesa hay un formulario ya rellenado: detención preventiva, por tiempo indefinido. Ningún tribunal verá el caso.
«Sachsenhausen», dice el hombre del buen traje. «El campo nuevo al norte de la ciudad. Allí hacen falta manos para construirlo».
* [Aguantar lo que venga y guardarse los nombres de los demás] -> camp
* [Soltarse de un tirón en la escalera del patio] -> shot

=== camp ===
Un camión cerrado lleva a memberOnes_sur_name hacia el norte, a Sachsenhausen, donde los presos talan el bosque para levantar los barracones en los que los encerrarán. Los Juegos terminan sin que ningún periódico diga una palabra de ello.
Para el grupo es el final. Sin memberOnes_sur_name nadie mantiene unidos los hilos.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
En la escalera del patio memberOnes_sur_name se suelta de un tirón.
El aviso de la Gestapo habla de una caída, de un accidente. Nadie en el grupo se lo cree. La familia recibe un ataúd sellado y la orden de enterrarlo sin ruido.
El grupo se reúne una vez más, en silencio. Luego cada cual vuelve a casa por su lado.
~ consequence = "KILLED"
-> END
