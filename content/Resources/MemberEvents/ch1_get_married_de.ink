// Die deutsche Fassung der Hochzeit im ersten Kapitel.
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

memberOnes_full_name legt eine gedruckte Karte auf den Tisch: eine Trauung im Standesamt Neukölln, danach eine kleine Feier im Hinterzimmer einer Kneipe. „Ihr seid alle eingeladen. Alle, das meine ich ernst.“
Jemand fragt, ob die anderen Gäste wissen, was die Gruppe tut. memberOnes_sur_name sieht die Karte lange an.
* [Hingehen und die Politik aus dem Fest heraushalten]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    Es wird ein guter Abend. Ein paar Stunden lang flüstert niemand, und der Mann mit dem Akkordeon kennt jedes alte Lied.
* [Zu einer stillen Hochzeit ohne die Gruppe raten]
    ~ outcome = 1
    „Dann heirate ich eben allein“, sagt memberOnes_sur_name, und die Karte liegt noch auf dem Tisch, als die anderen längst gegangen sind.
- -> END
