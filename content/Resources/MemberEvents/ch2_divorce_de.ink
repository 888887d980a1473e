// Die deutsche Fassung der Scheidung im zweiten Kapitel.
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

memberOnes_full_name setzt sich an den Tisch, ohne den Mantel auszuziehen. memberTwos_full_name hat gestern Abend die Flugblätter hinter dem Kleiderschrank gefunden. Es gab kein Geschrei. „Entweder das oder ich“, hat memberTwos_sur_name gesagt. „Ich stehe nicht jede Nacht am Fenster und warte, dass ein Wagen vor dem Haus hält.“
„Ich verstehe {memberTwos_gender == "female": sie|ihn}“, sagt memberOnes_sur_name. „Das ist das Schlimmste daran.“
* [memberOnes_sur_name bleibt bei der Gruppe]
    ~ outcome = 0
    Der Brief des Anwalts kommt einen Monat später. memberOnes_sur_name zieht mit einem Koffer und einer Kiste Bücher in ein möbliertes Zimmer in Kreuzberg und ist beim nächsten Treffen pünktlich da.
* [memberOnes_sur_name zieht sich eine Weile zurück]
    ~ outcome = 1
    „Nur bis es zu Hause ruhiger ist“, sagt memberOnes_sur_name an der Tür. Niemand fragt, wann das sein wird.
- -> END
