// The labour office sends a member to a fuse factory where forced labourers work.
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

The letter from the labour office is short: memberOnes_full_name is to report on Monday to a fuse factory in Weißensee, shift work, ten hours. The men are at the front; the women are to fill the shells.
"There are foreigners in the next hall," memberOnes_sur_name says. "Women and girls brought from Poland, some of them younger than sixteen. They are not allowed to speak to us. They sleep in barracks behind the coal yard."
* [Take the job, and find a way to speak to them]
    ~ outcome = 0
    In the second week memberOnes_sur_name leaves half a bread roll on a windowsill in the washroom. The next day there is a scrap of paper in its place, with a name and a few words of German.
* [Take the job, and keep your head down]
    ~ outcome = 1
    memberOnes_sur_name counts fuses for ten hours a day and comes home too tired to talk. At the meetings {memberOnes_gender == "female": she|he} sits near the stove and says little.
- -> END
