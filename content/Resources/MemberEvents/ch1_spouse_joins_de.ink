// Die deutsche Fassung des Ehepartners an der Tür im ersten Kapitel.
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
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_sur_name ist nicht allein gekommen. memberTwos_full_name steht in der Tür und hält einen Hut mit beiden Händen. „Ich habe die Flugblätter in der Kohlenkiste gefunden“, sagt memberTwos_sur_name. „Ich habe sie verbrannt. Dann habe ich das eine gelesen, das ich zurückbehalten hatte. Ich will helfen.“
memberThrees_sur_name sieht von einem zum anderen und wartet, wie die Gruppe entscheidet.
* [memberTwos_sur_name in der Gruppe willkommen heißen]
    ~ outcome = 0
    memberTwos_sur_name setzt sich ans Ende des Tisches. Bis Mitternacht hat {memberTwos_gender == "female": sie|er} zweihundert Flugblätter gefaltet und sehr wenige Fragen gestellt.
* [Nein sagen: einer von beiden muss aus der Gefahr herausbleiben]
    ~ outcome = 1
    memberTwos_sur_name geht allein nach Hause. memberOnes_sur_name bleibt, sagt aber den Rest des Abends wenig.
- -> END
