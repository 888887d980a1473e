// Die deutsche Fassung der zurückgekehrten Schilder im zweiten Kapitel.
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

Während der Spiele waren die Schilder aus den Schaufenstern verschwunden. Zwei Wochen nach der Schlussfeier sind sie wieder da. Der Kellner im Café in der Oranienstraße, der memberOnes_full_name seit zehn Jahren kennt, sieht zu Boden und sagt, dass er {memberOnes_gender == "female": sie|ihn} nicht mehr bedienen kann.
Die Gruppe sitzt am Tisch und wartet, was memberOnes_sur_name tun wird.
* [Alle stehen auf und gehen mit memberOnes_sur_name]
    ~ outcome = 0
    Sie gehen zusammen hinaus. Der Kellner sieht nicht auf. Im Café sagt niemand ein Wort, und es folgt ihnen auch niemand.
* [Sich von nun an im Keller treffen]
    ~ outcome = 1
    „Dort ist es sowieso sicherer“, sagt jemand. memberOnes_sur_name nickt, spricht aber für den Rest des Abends kaum noch.
- -> END
