// A member receives the call-up papers, and the group has one night to decide.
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

The letter is on the table between the cups: memberOnes_full_name is to report to the barracks in Spandau in four days. "I will not shoot at people for them," memberOnes_sur_name says. "But if I do not go, they will come for my mother."
* [Help memberOnes_sur_name disappear]
    ~ outcome = 0
    A room is found in Wedding with an old woman who asks no questions. memberOnes_sur_name takes a new name and does not leave the house in daylight.
* [memberOnes_sur_name goes, and writes to the group from the front]
    ~ outcome = 1
    The first letter arrives in February. Half of it has been blacked out by the censor. The half that remains is enough.
- -> END
