// A married member tells the group that she is expecting a child.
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

memberOnes_sur_name waits until the others have left the table. "I am expecting," she says quietly. "In the autumn. My husband does not know what I do on Thursday evenings, and now I do not know how long I can keep doing it."
{money > 10: There is money in the group's box, more than usual.|The group's box holds only a few marks.}
* [Tell her to rest and stay away from the dangerous work]
    ~ outcome = 0
    She nods, relieved and ashamed at once. "I can still write. Writing is not dangerous." Nobody contradicts her, though everybody knows it is.
* [Give her something from the group's money]
    ~ outcome = 1
    She refuses twice before she takes the notes. "For the pram," she says, and tries to laugh.
- -> END
