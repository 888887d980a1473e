// An engaged member wants to marry, and the group wonders what a wedding means for them all.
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

memberOnes_full_name puts a printed card on the table: a wedding at the registry office in Neukölln, a small party afterwards in the back room of a pub. "You are all invited. All of you, I mean it."
Someone asks whether the other guests know what the group does. memberOnes_sur_name looks at the card for a long time.
* [Go, and keep politics out of the party]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    It is a good evening. For a few hours nobody whispers, and the accordion player knows every old song.
* [Advise a quiet wedding without the group]
    ~ outcome = 1
    "Then I will marry alone," memberOnes_sur_name says, and the card stays on the table after the others have gone.
- -> END
