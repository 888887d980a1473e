// Die deutsche Fassung des Feindsenders im vierten Kapitel.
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

memberOnes_full_name hält das Radiogerät seit Kriegsbeginn unter einer Decke versteckt. Heute Abend meldet der deutsche Dienst der BBC die Kämpfe im Osten, mit Zahlen, die die Zeitungen hier nie drucken werden. Jeder im Raum weiß, welche Strafe auf das Hören steht.
* [Aufschreiben, was gesagt wurde, und es verbreiten]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    Bis zum Morgen sind aus den Notizen vierzig kleine Handzettel geworden, unter Türen geschoben von Moabit bis Wedding.
* [Zuhören und niemandem etwas sagen]
    ~ outcome = 1
    Sie sitzen im Dunkeln, bis die Sendung zu Ende ist. Dann wickelt memberOnes_sur_name das Gerät wieder in die Decke.
- -> END
