// A member wants the group to go to a protest against the closure of a workers' newspaper.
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

memberOnes_full_name has heard that the printers of a closed newspaper will stand outside their old works on Sunday. "Twenty people, perhaps thirty. If we go, they will see that they are not alone."
{leaflets > 0: There are {leaflets} leaflets left in the cellar.|There are no leaflets left to hand out.}
* [Everybody goes, and memberOnes_sur_name takes the lead]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    The police photograph the crowd from across the street, then clear it with truncheons. memberOnes_sur_name limps home with a swollen knee and {memberOnes_gender == "female": her|his} face turned away from the cameras, but not everybody thought of that.
* [Stay away this time]
    ~ outcome = 1
    On Monday the newspapers do not mention the protest at all.
- -> END
