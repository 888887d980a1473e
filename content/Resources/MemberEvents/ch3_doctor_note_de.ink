// Die deutsche Fassung des ärztlichen Attests im dritten Kapitel.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name kennt einen Arzt in Prenzlauer Berg, der Atteste schreibt: ein schwaches Herz, eine geschädigte Lunge. „Er tut es für Geld, aber er tut es gut. Ein Junge aus unserer Straße ist eingezogen worden. Seine Mutter kam weinend zu mir.“
* [Den Arzt aus der Kasse der Gruppe bezahlen]
    ~ outcome = 0
    Eine Woche später liegt das Attest auf dem Tisch, mit drei Stempeln. Die Musterungskommission schickt den Jungen nach Hause.
* [Zu gefährlich: Der Arzt könnte beobachtet werden]
    ~ outcome = 1
    memberOnes_sur_name geht zur Mutter, um es ihr zu sagen. Zum nächsten Treffen kommt {memberOnes_gender == "female": sie|er} nicht.
- -> END
