// Cigarettes are worth more than money now; a member wants to trade the group's supply.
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

Nobody wants Reichsmarks any more. On the black market at Alexanderplatz a packet of cigarettes buys bread for a week. memberOnes_full_name has found a man who will trade ration cards for cigarettes, {cigarettes} packets of which lie in the group's tin.
* [Trade the cigarettes for ration cards]
    ~ outcome = 0
    The cards are real. They feed the two people in the hideout for a month.
* [Keep them for bribes]
    ~ outcome = 1
    "A guard will always take cigarettes," memberOnes_sur_name says. The tin goes back under the floorboards.
- -> END
