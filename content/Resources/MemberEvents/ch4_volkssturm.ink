// A member is called up to the Volkssturm in the last winter of the war.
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

The call-up has come for memberOnes_full_name: every man from sixteen to sixty is to report to the people's militia, on Sunday, at the school on Hauptstraße. There will be an armband, a rifle for every third man, and a ditch to dig at the edge of the city.
"I will not die for them in a ditch in the last month," memberOnes_sur_name says. Everybody in the room knows what the courts-martial do to deserters. Nobody says it.
* [Hide memberOnes_sur_name in the allotment hut in Schöneberg]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    The hut has a stove and a cellar for potatoes. memberOnes_sur_name moves in on Saturday night with a blanket and two books. From now on the group brings {memberOnes_gender == "female": her|him} food, and asks the neighbours nothing.
* [memberOnes_sur_name reports, and waits for a chance to slip away]
    ~ outcome = 1
    On Sunday memberOnes_sur_name goes to the school with {memberOnes_gender == "female": her|his} papers in order. The group does not hear from {memberOnes_gender == "female": her|him} again before the end of the winter.
- -> END
