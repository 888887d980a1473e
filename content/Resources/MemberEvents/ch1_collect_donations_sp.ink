// La versión española de la hucha del primer capítulo.
// Aquí aparecen todas las reglas de etiquetas del intérprete; las etiquetas de un fragmento
// van en su última línea, que es la que lee el intérprete.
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

{date}. La estufa del cuarto de atrás se ha apagado, y los demás no se quitan el abrigo. memberOnes_full_name ha traído una caja de lata en la que un día hubo galletas.
—No todos los de nuestro edificio están con ellos —dice {memberOnes_gender == "female": ella|él}—. La señora Kaminski, la del tercero, lloró cuando se llevaron al hijo de los Rosenbaum. Unas monedas de cada uno, y los nombres de los que no firmarían nada pero aun así ayudarían. #0 #als0 #alv60_40 #el1 #sf0 #fmHb0.5 #ani0
* [Dejar que memberOnes_sur_name pase la hucha por el edificio]
    ~ outcome = 0
    Una semana después, memberOnes_sur_name cuenta las monedas sobre la mesa: suficiente para papel, y algo más. Nadie preguntó para quién era el dinero. #sa1
* [Pedir primero nombres, no dinero]
    ~ outcome = 1
    memberOnes_sur_name vuelve con una nota doblada: un cobrador de tranvía de Tempelhof que pasa lo que oye. «Quiere conocer a uno de nosotros. Solo a uno». #1 #sm0 #fmCi1
* [Es demasiado pronto para fiarse de los vecinos]
    ~ outcome = 2
    Sin decir palabra, memberOnes_sur_name vuelve a guardar la lata en el bolso. Fuera pasa despacio un camión lleno de camisas pardas. #fmOt
- -> END
