// Die deutsche Fassung des Schlüssels im Büro im vierten Kapitel.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Die Wunde, die memberOnes_full_name mit nach Hause gebracht hat, hat sich entzündet, und seit vier Tagen liegt {memberOnes_gender == "female": sie|er} mit einem Fieber auf dem Sofa, das nicht sinken will. Die Apotheken haben nichts, und ein Arzt würde nach Papieren fragen. memberTwos_full_name kennt eine Schwester im Hilfslazarett in der Schule in der Belziger Straße: Der Medizinschrank dort ist verschlossen, aber der Schlüssel hängt im Büro.
{cigarettes >= 2: Die Gruppe hat {cigarettes} Schachteln Zigaretten, das einzige Geld, das noch zählt.|Die Gruppe hat keine Zigaretten zum Tauschen.}
* [memberTwos_sur_name geht nachts ins Lazarett]
    ~ outcome = 0
    memberTwos_sur_name bindet eine saubere Schürze und ein Kopftuch um und geht los, als die Sirenen verstummt sind.
* {cigarettes >= 2} [Zigaretten auf dem Schwarzmarkt gegen Tabletten tauschen]
    ~ outcome = 1
    An der Gedächtniskirche nimmt ein Mann mit einem Koffer zwei Schachteln und reicht eine Papiertüte mit Tabletten herüber. Am Donnerstag ist das Fieber gesunken, und memberOnes_sur_name fragt nach den Nachrichten.
* [Warten und {memberOnes_gender == "female": sie|ihn} warm halten]
    ~ outcome = 2
    Sie wachen abwechselnd die Nacht über am Sofa. Das Fieber bleibt, und die Angst auch.
- -> END
