// The first instalment of the bank loan is due.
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

A letter from the savings bank lies open on the table: the first instalment of twenty marks for the "sewing machine" is due at the end of the month. memberOnes_full_name has read it so often that the fold has gone soft.
{money >= 20: The group has {money} marks.|The group has only {money} marks.}
* {money >= 20} [Pay the instalment]
    ~ outcome = 0
    memberOnes_sur_name pays at the counter in person and chats with the clerk about the weather. The file is closed, and nobody there will ever ask about a sewing machine.
* [Ask the bank for more time]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    The manager grants a delay, but he asks where the machine is and whether he might see it. memberOnes_sur_name promises to bring a sample of the sewing. On the way out {memberOnes_gender == "female": she|he} notices that someone has started a note in {memberOnes_gender == "female": her|his} file.
- -> END
