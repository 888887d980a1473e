// Die deutsche Fassung der Kohlen unter dem Schutt im vierten Kapitel.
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

Das Haus in der Skalitzer Straße ist beim Angriff am Dienstag ausgebrannt. memberOnes_full_name ist in den Keller gestiegen und hat die Kohlenverschläge unter dem Schutt unversehrt gefunden. „Niemand hat Anspruch darauf erhoben. Die Leute, die dort wohnten, sind tot oder fort.“
{coal > 0: Die Gruppe hat schon {coal} Säcke Kohlen.|Die Gruppe hat überhaupt keine Kohlen.}
* [Sie nachts für die Gruppe holen]
    ~ outcome = 0
    Es braucht vier Fahrten mit einem Handwagen in der Verdunkelung. Am Morgen ist der Ofen im Versteck zum ersten Mal seit Wochen warm.
* [Sie den Nachbarn lassen, die ihr Zuhause verloren haben]
    ~ outcome = 1
    memberOnes_sur_name schreibt mit Kreide an die Wand, wo die Kohlen liegen. Am Abend sind die Verschläge leer, und ein Kind winkt aus einem Fenster.
- -> END
