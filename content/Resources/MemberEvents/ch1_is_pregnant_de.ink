// Die deutsche Fassung der Schwangerschaft im ersten Kapitel.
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

memberOnes_sur_name wartet, bis die anderen vom Tisch aufgestanden sind. „Ich bekomme ein Kind“, sagt sie leise. „Im Herbst. Mein Mann weiß nicht, was ich donnerstagabends mache, und jetzt weiß ich nicht, wie lange ich es noch machen kann.“
{money > 10: In der Kasse der Gruppe ist Geld, mehr als sonst.|In der Kasse der Gruppe liegen nur ein paar Mark.}
* [Ihr sagen, sie soll sich schonen und die gefährliche Arbeit lassen]
    ~ outcome = 0
    Sie nickt, erleichtert und beschämt zugleich. „Schreiben kann ich noch. Schreiben ist nicht gefährlich.“ Niemand widerspricht ihr, obwohl alle wissen, dass es das ist.
* [Ihr etwas vom Geld der Gruppe geben]
    ~ outcome = 1
    Zweimal lehnt sie ab, bevor sie die Scheine nimmt. „Für den Kinderwagen“, sagt sie und versucht zu lachen.
- -> END
