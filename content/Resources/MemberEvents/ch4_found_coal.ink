// Winter 1944: a member has found coal in a bombed-out cellar.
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

The house on Skalitzer Straße burned in the raid on Tuesday. memberOnes_full_name went down into its cellar and found the coal bins untouched under the rubble. "Nobody has claimed it. The people who lived there are dead or gone."
{coal > 0: The group has {coal} sacks of coal already.|The group has no coal at all.}
* [Fetch it at night for the group]
    ~ outcome = 0
    It takes four trips with a handcart in the blackout. By morning the stove in the hideout is warm for the first time in weeks.
* [Leave it for the neighbours who lost their homes]
    ~ outcome = 1
    memberOnes_sur_name chalks on the wall where the coal is. By evening the bins are empty, and a child waves from a window.
- -> END
