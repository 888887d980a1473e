// Summer 1936: a member wants one evening of swing music while the city is full of visitors.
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

The Olympic flags hang from every window on the Kurfürstendamm, and the cafés play music they would have called degenerate a year ago. memberOnes_full_name has been invited to a dance hall in Friedrichshain where the band plays American records after ten.
"For one night," memberOnes_sur_name says, "I would like to forget that we are afraid."
* [Go along, all of you]
    ~ outcome = 0
    The floor is crowded with young people in wide trousers and borrowed jackets. Nobody salutes. For two hours the group only dances.
* [Let memberOnes_sur_name go alone and keep watch outside]
    ~ outcome = 1
    memberOnes_sur_name comes out at one in the morning, flushed and laughing, and for once the walk home is short.
- -> END
