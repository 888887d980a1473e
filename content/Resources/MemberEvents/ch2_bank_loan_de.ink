// Die deutsche Fassung des Bankkredits im zweiten Kapitel.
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

memberOnes_full_name arbeitet bei einer Sparkasse und hat die Zahlen auf die Rückseite eines Briefumschlags gerechnet. „Ein kleiner Kredit für eine neue Nähmaschine. Niemand wird fragen, wofür das Geld wirklich ist. Aber es muss innerhalb eines Jahres zurückgezahlt werden.“
{money < 10: Die Kasse der Gruppe ist fast leer.|Die Gruppe hat noch {money} Mark.}
* [Den Kredit aufnehmen]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    memberOnes_sur_name unterschreibt die Formulare am nächsten Morgen. Das Geld reicht für Papier und Druckfarbe für zwei Monate.
* [Ablehnen: Schulden hinterlassen Spuren]
    ~ outcome = 1
    Der Umschlag mit den Zahlen wandert in den Ofen.
- -> END
