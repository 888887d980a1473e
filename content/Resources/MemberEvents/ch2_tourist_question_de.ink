// Die deutsche Fassung der Frage in der Straßenbahn im zweiten Kapitel.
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
VAR outcome = -1
VAR narrativeOutcome = ""

In der Straßenbahn nach Tempelhof beugt sich eine junge Frau mit einem niederländischen Reiseführer zu memberOnes_full_name herüber. Sie hat gehört, dass es direkt neben dem Flugfeld, auf dem die Olympiagäste landen, ein Gefängnis für politische Gegner gibt. „Stimmt das?“, fragt sie in langsamem Englisch. „Zu Hause sagt man es, aber hier lächeln alle.“
memberTwos_full_name steht an der Tür und wirft memberOnes_sur_name einen Blick zu, der sagt: nicht hier, nicht jetzt.
* [Ihr die Wahrheit über das Columbia-Haus sagen]
    ~ outcome = 0
    memberOnes_sur_name antwortet leise: Ja, es stimmt, und wer herauskommt, kommt verändert heraus, wenn er herauskommt. An der nächsten Haltestelle drückt die Frau {memberOnes_gender == "female": ihr|ihm} eine Karte in die Hand: Eine Kollegin von ihr lehrt in Schöneberg und wartet schon lange auf jemanden wie {memberOnes_gender == "female": sie|ihn}.
* [Den Kopf schütteln und an der nächsten Haltestelle aussteigen]
    ~ outcome = 1
    memberOnes_sur_name lächelt wie alle anderen und steigt in die Hitze hinaus. memberTwos_sur_name folgt etwas später. „Das war richtig“, sagt {memberTwos_gender == "female": sie|er}, und keiner von beiden glaubt es ganz.
- -> END
