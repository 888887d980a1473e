// A member's spouse has guessed what the Thursday evenings are about and wants to take part.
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

memberOnes_sur_name has not come alone. memberTwos_full_name stands in the doorway, holding a hat in both hands. "I found the leaflets in the coal box," memberTwos_sur_name says. "I burned them. Then I read the one I had kept back. I want to help."
memberThrees_sur_name looks from one to the other and waits for the group to decide.
* [Welcome memberTwos_sur_name into the group]
    ~ outcome = 0
    memberTwos_sur_name sits down at the end of the table. By midnight {memberTwos_gender == "female": she|he} has folded two hundred leaflets and asked very few questions.
* [Say no: one of them must stay out of danger]
    ~ outcome = 1
    memberTwos_sur_name goes home alone. memberOnes_sur_name stays, but says little for the rest of the evening.
- -> END
