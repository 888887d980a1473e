// A member who has grown afraid does not come back. The group hears it from someone else.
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

The chair of memberOnes_full_name stays empty. A neighbour brings a message: memberOnes_sur_name has gone to relatives in the country and asks nobody to write.
It could be fear. It could be that someone has been asking questions. Nobody in the room can say which.
* [Move the leaflets and the duplicator to another cellar]
    ~ outcome = 0
    It takes two nights and a borrowed handcart. The new cellar is damp, but nobody there knows memberOnes_sur_name.
* [Trust memberOnes_sur_name and carry on as before]
    ~ outcome = 1
    "We knew each other for years," someone says. The others agree, and nobody sleeps well that week.
- -> END
