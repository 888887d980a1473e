// A former member was seen leaving the police headquarters.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberTwos_full_name saw it on Tuesday, on the corner of Alexanderplatz: memberOnes_full_name, who left the group, coming out of the police headquarters with {memberOnes_gender == "female": her|his} hat pulled low. Today memberOnes_sur_name is at the door of the flat and asks to speak to everyone.
"They had me there for six hours," memberOnes_sur_name says. "They showed me photographs. I said I knew nobody. I came to warn you, not to ask for anything."
* [Hear memberOnes_sur_name out and take {memberOnes_gender == "female": her|him} back]
    ~ outcome = 0
    They talk until the blackout. memberOnes_sur_name names every face on the photographs that {memberOnes_gender == "female": she|he} remembers. By the end of the night the group has decided to trust {memberOnes_gender == "female": her|him} again, and to be careful for all of them.
* [Thank {memberOnes_gender == "female": her|him} and cut every tie]
    ~ outcome = 1
    memberOnes_sur_name leaves without protest. The group gives up the contact in Kreuzberg that {memberOnes_gender == "female": she|he} knew about. memberTwos_sur_name watches from the window until the street is empty.
- -> END
