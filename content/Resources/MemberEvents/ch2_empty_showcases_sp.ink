// La versión española de las vitrinas vacías del segundo capítulo: durante los Juegos, las vitrinas de la hoja del odio están vacías.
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

memberOnes_full_name entra con el periódico de la tarde bajo el brazo.
—¿Habéis visto la vitrina de la esquina de la Wiener Straße? Vacía. Y la de la estación, también.
Desde que empezaron los Juegos, la hoja antisemita ya no cuelga en sus vitrinas para que todo el mundo la lea, y los carteles que prohibían a los judíos sentarse en los bancos de los parques se desatornillaron en julio.
—Han limpiado la ciudad para los invitados —dice memberOnes_sur_name—. Dentro de dos semanas todo volverá. Alguien debería contar a los visitantes lo que no se les enseña.
* [Escribir cartas para los invitados extranjeros]
    ~ outcome = 0
    ~ narrativeOutcome = "KEIN_STURMER"
    memberOnes_sur_name escribe toda la noche, en un inglés sencillo y un francés cuidadoso: lo que contenían las vitrinas vacías, a quién se llevaron de las calles antes de que llegaran los invitados. Las cartas se dejan en los vestíbulos de los hoteles cercanos al Zoo, dobladas dentro de los programas olímpicos.
* [Esperar a que se hayan ido los invitados]
    ~ outcome = 1
    —Dos semanas —dice alguien—, y luego vigilarán las calles todavía más. memberOnes_sur_name dobla el periódico y no vuelve a sacar el tema.
- -> END
