// Die deutsche Fassung des Einberufungsbescheids im dritten Kapitel.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Der Brief liegt zwischen den Tassen auf dem Tisch: memberOnes_full_name soll sich in vier Tagen in der Kaserne in Spandau melden. „Ich schieße nicht für sie auf Menschen“, sagt memberOnes_sur_name. „Aber wenn ich nicht gehe, holen sie meine Mutter.“
* [memberOnes_sur_name untertauchen lassen]
    ~ outcome = 0
    In Wedding findet sich ein Zimmer bei einer alten Frau, die keine Fragen stellt. memberOnes_sur_name nimmt einen neuen Namen an und verlässt das Haus nicht bei Tageslicht.
* [memberOnes_sur_name geht und schreibt der Gruppe von der Front]
    ~ outcome = 1
    Der erste Brief kommt im Februar. Die Hälfte hat der Zensor geschwärzt. Die Hälfte, die bleibt, genügt.
- -> END
