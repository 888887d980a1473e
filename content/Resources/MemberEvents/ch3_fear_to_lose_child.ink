// A pregnant member is afraid of losing her child in the cold winter.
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

There has been no coal in memberOnes_full_name's building for a week, and the flat is so cold that the water freezes in the jug. memberOnes_sur_name is in the sixth month and has had pains since Sunday. The doctor who delivered her sister's children was Jewish; he has not been allowed to treat patients for three years, and nobody knows where he is now.
{medicine > 0: The group has {medicine} packets of medicine in the cellar.|The cellar shelf where the medicine was kept is empty.}
* {medicine > 0} [Bring her medicine from the cellar]
    ~ outcome = 0
    The tablets ease the pains, and a neighbour lends a second blanket. memberOnes_sur_name sleeps through a night for the first time in a week.
* [The others take over her tasks until the spring]
    ~ outcome = 1
    memberOnes_sur_name stays at home by the stove. The others bring bread and news, and take the leaflets she would have carried.
- -> END
