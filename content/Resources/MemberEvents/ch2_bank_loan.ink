// A member offers to take out a bank loan for the group; it will have to be paid back.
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

memberOnes_full_name works at a savings bank and has worked out the figures on the back of an envelope. "A small loan for a new sewing machine. Nobody will ask what the money is really for. But it has to be paid back within the year."
{money < 10: The group's box is almost empty.|The group still has {money} marks.}
* [Take the loan]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    memberOnes_sur_name signs the forms the next morning. The money buys paper and ink for two months.
* [Refuse: debts leave traces]
    ~ outcome = 1
    The envelope with the figures goes into the stove.
- -> END
