// An old Jewish couple in a member's building has been told to list their belongings, the step before deportation.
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

Herr and Frau Friedländer live on the floor above memberOnes_full_name in Spandau. Since September they have worn the yellow star on their coats; since last week the transports have been leaving from Grunewald station. Yesterday an official brought them the form on which they are to list everything they own, down to the spoons. Everyone in the building knows what the form means.
Frau Friedländer came down the stairs in the evening with a shoebox of letters and photographs. She did not ask for anything else.
* [Ask the priest in Spandau to hide them]
    ~ outcome = 0
    The priest listens without interrupting, then names a parishioner with a summer house by the Havel. "They will need papers by the spring," he says, "and I know a clerk at the registry office who owes me a favour." Two nights later the flat upstairs is dark. The Friedländers have left with one suitcase each and the stars unpicked from their coats.
* [Do what she asked: keep the box safe]
    ~ outcome = 1
    memberOnes_sur_name hides the box under the floorboards. A week later the flat upstairs is sealed with a paper strip. Nobody on the stairs says their names aloud, and memberOnes_sur_name writes them down, with the date, on the inside of the lid.
- -> END
