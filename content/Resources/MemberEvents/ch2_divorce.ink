// A member's spouse has found out about the group and asks for a divorce.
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

memberOnes_full_name sits down at the table without taking off {memberOnes_gender == "female": her|his} coat. memberTwos_full_name found the leaflets behind the wardrobe last night. There was no shouting. "Either that, or me," memberTwos_sur_name said. "I will not wait at the window every night for a car to stop outside."
"I understand {memberTwos_gender == "female": her|him}," memberOnes_sur_name says. "That is the worst part."
* [memberOnes_sur_name stays with the group]
    ~ outcome = 0
    The lawyer's letter comes a month later. memberOnes_sur_name moves into a furnished room in Kreuzberg with a suitcase and a box of books, and is at the next meeting on time.
* [memberOnes_sur_name steps back for a while]
    ~ outcome = 1
    "Only until things are calmer at home," memberOnes_sur_name says at the door. Nobody asks when that will be.
- -> END
