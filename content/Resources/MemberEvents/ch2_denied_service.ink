// After the Games the signs come back: a Jewish member is refused at the café where the group met for years.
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

During the Games the signs had disappeared from the shop windows. Two weeks after the closing ceremony they are back. The waiter at the café on Oranienstraße, who has known memberOnes_full_name for ten years, looks at the floor and says that he cannot serve {memberOnes_gender == "female": her|him} any more.
The group sits at the table and waits to see what memberOnes_sur_name will do.
* [Everybody stands up and leaves with memberOnes_sur_name]
    ~ outcome = 0
    They walk out together. The waiter does not look up. Nobody in the café says a word, and nobody follows them either.
* [Meet from now on in the cellar]
    ~ outcome = 1
    "It is safer there anyway," someone says. memberOnes_sur_name nods, but for the rest of the evening {memberOnes_gender == "female": she|he} hardly speaks.
- -> END
