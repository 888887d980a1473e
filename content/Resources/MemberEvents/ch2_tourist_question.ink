// A visitor from abroad asks a member about the camp near the airfield.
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

On the tram to Tempelhof a young woman with a guidebook in Dutch leans across to memberOnes_full_name. She has heard that there is a prison for political opponents right beside the airfield where the Olympic guests land. "Is it true?" she asks in slow English. "At home they say so, but here everyone smiles."
memberTwos_full_name, standing by the door, gives memberOnes_sur_name a look that says: not here, not now.
* [Tell her the truth about the Columbia-Haus]
    ~ outcome = 0
    memberOnes_sur_name answers quietly: yes, it is true, and people come out of it changed, if they come out. At the next stop the woman presses a card into {memberOnes_gender == "female": her|his} hand: a colleague of hers lectures in Schöneberg and has been waiting for someone like {memberOnes_gender == "female": her|him}.
* [Shake your head and get off at the next stop]
    ~ outcome = 1
    memberOnes_sur_name smiles like everyone else and steps off into the heat. memberTwos_sur_name follows a little later. "You did the right thing," {memberTwos_gender == "female": she|he} says, and neither of them believes it entirely.
- -> END
