// Die deutsche Fassung der ersten Rate im zweiten Kapitel.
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

Ein Brief der Sparkasse liegt offen auf dem Tisch: Die erste Rate von zwanzig Mark für die „Nähmaschine“ ist Ende des Monats fällig. memberOnes_full_name hat ihn so oft gelesen, dass der Falz weich geworden ist.
{money >= 20: Die Gruppe hat {money} Mark.|Die Gruppe hat nur {money} Mark.}
* {money >= 20} [Die Rate bezahlen]
    ~ outcome = 0
    memberOnes_sur_name zahlt selbst am Schalter und plaudert mit dem Angestellten über das Wetter. Die Akte wird geschlossen, und dort wird nie jemand nach einer Nähmaschine fragen.
* [Die Bank um Aufschub bitten]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    Der Filialleiter gewährt einen Aufschub, fragt aber, wo die Maschine steht und ob er sie sehen dürfe. memberOnes_sur_name verspricht, eine Probe der Näharbeit mitzubringen. Beim Hinausgehen bemerkt {memberOnes_gender == "female": sie|er}, dass jemand in {memberOnes_gender == "female": ihrer|seiner} Akte eine Notiz begonnen hat.
- -> END
