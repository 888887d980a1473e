// Die deutsche Fassung des leeren Stuhls im ersten Kapitel.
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

Der Stuhl von memberOnes_full_name bleibt leer. Eine Nachbarin bringt eine Nachricht: memberOnes_sur_name ist zu Verwandten aufs Land gefahren und bittet darum, dass niemand schreibt.
Es könnte Angst sein. Es könnte sein, dass jemand Fragen gestellt hat. Niemand im Raum kann sagen, was davon.
* [Die Flugblätter und den Vervielfältiger in einen anderen Keller bringen]
    ~ outcome = 0
    Es dauert zwei Nächte und braucht einen geliehenen Handwagen. Der neue Keller ist feucht, aber dort kennt niemand memberOnes_sur_name.
* [memberOnes_sur_name vertrauen und weitermachen wie bisher]
    ~ outcome = 1
    „Wir kennen uns seit Jahren“, sagt jemand. Die anderen stimmen zu, und in dieser Woche schläft keiner gut.
- -> END
