// During the Games the hate sheet's display cases stand empty; a member wants the visitors to know why.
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

memberOnes_full_name comes in with the evening paper under {memberOnes_gender == "female": her|his} arm. "Have you seen the glass case at the corner of Wiener Straße? Empty. And the one by the station too." Since the Games began, the antisemitic hate sheet no longer hangs in its glass cases for everyone to read, and the signs that kept Jews off the park benches were unscrewed in July.
"They have cleaned the city for the guests," memberOnes_sur_name says. "In two weeks it will all be back. Someone should tell the visitors what they are not being shown."
* [Write letters for the foreign guests]
    ~ outcome = 0
    ~ narrativeOutcome = "KEIN_STURMER"
    memberOnes_sur_name writes through the night in plain English and careful French: what the empty cases held, who was taken from the streets before the guests arrived. The letters are left in the hotel lobbies near the Zoo, folded inside the Olympic programmes.
* [Wait until the guests have gone]
    ~ outcome = 1
    "Two weeks," someone says, "and then they will be watching the streets even harder." memberOnes_sur_name folds the paper away and does not bring it up again.
- -> END
