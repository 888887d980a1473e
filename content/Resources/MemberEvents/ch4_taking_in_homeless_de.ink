// Die deutsche Fassung der Ausgebombten im vierten Kapitel.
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Nach dem Angriff vom dritten Februar ist die halbe Straße fort. Am Morgen danach steht eine Frau mit zwei Kindern und einem Kinderwagen voller Bettzeug vor der Tür von memberOnes_full_name und memberTwos_full_name. Ihr Haus in Kreuzberg ist in der Nacht abgebrannt. Der Bunker am Bahnhof ist voll.
Die Wohnung hat zwei Zimmer, und die Vorräte der Gruppe lagern hinter dem Küchenschrank.
{coal > 0: Im Keller liegen {coal} Säcke Kohlen.|Im Keller sind keine Kohlen mehr.}
* [Sie aufnehmen und das Essen der Gruppe teilen]
    ~ outcome = 0
    Die Kinder schlafen in der Küche, wo der Ofen steht. memberTwos_sur_name bringt die Flugblätter von hinter dem Schrank auf den Dachboden. Die Frau stellt keine Fragen, und nach einer Woche beginnt sie, selbst Nachrichten zu überbringen.
* [Sie mit dem, was sich entbehren lässt, zum Bunker schicken]
    ~ outcome = 1
    memberOnes_sur_name gibt ihnen ein Brot und die Adresse der Hilfsstelle. Die Tür zu schließen ist das Schwerste, was {memberOnes_gender == "female": sie|er} in diesem ganzen Winter getan hat.
- -> END
