// Die deutsche Fassung der Zigaretten gegen Marken im vierten Kapitel.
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

Niemand will mehr Reichsmark. Auf dem Schwarzmarkt am Alexanderplatz bekommt man für eine Schachtel Zigaretten Brot für eine Woche. memberOnes_full_name hat einen Mann gefunden, der Lebensmittelmarken gegen Zigaretten tauscht; {cigarettes} Schachteln liegen in der Dose der Gruppe.
* [Die Zigaretten gegen Lebensmittelmarken tauschen]
    ~ outcome = 0
    Die Marken sind echt. Sie ernähren die beiden Menschen im Versteck einen Monat lang.
* [Sie für Bestechungen behalten]
    ~ outcome = 1
    „Ein Wachmann nimmt immer Zigaretten“, sagt memberOnes_sur_name. Die Dose wandert zurück unter die Dielen.
- -> END
