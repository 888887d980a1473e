// A member is asked for a doctor's certificate that would keep a young man out of the army.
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

memberOnes_full_name knows a doctor in Prenzlauer Berg who writes certificates: a weak heart, a damaged lung. "He does it for money, but he does it well. A boy from our street was called up. His mother came to me crying."
* [Pay the doctor from the group's money]
    ~ outcome = 0
    The certificate is on the table a week later, with three stamps. The boy is sent home from the medical board.
* [It is too dangerous: the doctor could be watched]
    ~ outcome = 1
    memberOnes_sur_name goes to tell the mother. {memberOnes_gender == "female": She|He} does not come to the next meeting.
- -> END
