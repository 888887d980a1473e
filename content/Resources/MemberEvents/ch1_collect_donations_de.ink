// Die deutsche Fassung der Sammelbüchse im ersten Kapitel.
// Jede Tag-Regel des Runners kommt hier vor; die Tags eines Abschnitts stehen auf seiner
// letzten Zeile, aus der der Runner sie liest.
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

{date}. Der Ofen im Hinterzimmer ist kalt geworden, und die anderen behalten ihre Mäntel an. memberOnes_full_name hat eine Blechdose mitgebracht, in der einmal Kekse waren.
„Die Leute in unserem Haus sind nicht alle für die“, sagt {memberOnes_gender == "female": sie|er}. „Frau Kaminski aus dem dritten Stock hat geweint, als sie den Sohn der Rosenbaums abgeholt haben. Ein paar Groschen von jedem, und die Namen derer, die nichts unterschreiben würden, aber trotzdem helfen.“ #0 #als0 #alv60_40 #el1 #sf0 #fmHb0.5 #ani0
* [memberOnes_sur_name mit der Büchse herumgehen lassen]
    ~ outcome = 0
    Eine Woche später zählt memberOnes_sur_name die Münzen auf dem Tisch: genug für Papier, und ein wenig mehr. Niemand hat gefragt, wofür das Geld ist. #sa1
* [Erst um Namen bitten, nicht um Geld]
    ~ outcome = 1
    memberOnes_sur_name kommt mit einem gefalteten Zettel zurück: ein Straßenbahnschaffner in Tempelhof, der weitergibt, was er hört. „Er will einen von uns treffen. Nur einen.“ #1 #sm0 #fmCi1
* [Es ist zu früh, den Nachbarn zu trauen]
    ~ outcome = 2
    memberOnes_sur_name steckt die Dose wortlos zurück in {memberOnes_gender == "female": ihre|seine} Tasche. Draußen fährt langsam ein Lastwagen voller SA-Männer vorbei. #fmOt
- -> END
