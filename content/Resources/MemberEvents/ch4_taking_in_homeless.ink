// After the great raid a bombed-out family stands at the door of a married couple in the group.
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

After the raid of the third of February half of the street is gone. On the morning after, a woman with two children and a pram full of bedding stands at the door of memberOnes_full_name and memberTwos_full_name. Their house in Kreuzberg burned down in the night. The shelter at the station is full.
The flat has two rooms, and the group's supplies are stored behind the kitchen cupboard.
{coal > 0: There are {coal} sacks of coal in the cellar.|There is no coal left in the cellar.}
* [Take them in and share the group's food]
    ~ outcome = 0
    The children sleep in the kitchen, where the stove is. memberTwos_sur_name moves the leaflets from behind the cupboard to the attic. The woman asks no questions, and after a week she starts to carry messages herself.
* [Send them to the shelter with what can be spared]
    ~ outcome = 1
    memberOnes_sur_name gives them a loaf of bread and the address of the relief office. Closing the door is the hardest thing {memberOnes_gender == "female": she|he} has done all winter.
- -> END
