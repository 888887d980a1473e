// 3 February 1945: the heaviest daylight raid of the war on the centre of Berlin. Thousands die,
// the streets of Mitte and Kreuzberg burn for days.
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

The sirens start at eleven in the morning. {members_sur_name} is on the way to the Friedrichstraße and runs with everyone else into the cellar of a big office building. Forty people on benches, a bucket of sand, an air-raid warden with a torch.
A woman in a thin coat with a cloth patch on it stands in the doorway: a forced labourer from the East. The warden blocks her way. "Not in here. There is a trench for your kind."

* [Stand up and tell him to let her in]
    -> speak
* [Look away, like the others]
    -> silent

=== speak ===
"There is room," says {members_sur_name}, and makes room on the bench. For a moment nobody moves. Then the first bombs fall, very close, and the warden steps aside to save himself the argument. But he looks at {members_sur_name}'s face for a long time, and after the all-clear he asks for a name and an address.
~ arrested_after_scene = 1
~ reason_for_arrest = "Defying an air-raid warden's orders"
~ heat_multiplicator = 3
-> raid

=== silent ===
The door closes. The first bombs fall, very close. The lights go out, dust falls from the ceiling, and somebody begins to pray aloud.
-> raid

=== raid ===
After an hour the noise stops. Upstairs the street is burning. Across the road a house has collapsed into its own cellar, and people are calling from under the rubble.
* [Climb into the rubble and dig]
    {members_sur_name} digs with bare hands, alongside strangers and soldiers on leave. They bring out a boy and his grandmother alive. Then a beam slips, and something heavy comes down on {members_sur_name}'s shoulder.
    ~ injured_after_scene = 1
    -> after
* [Go home, before the fires spread]
    {members_sur_name} walks home through smoke, past burning trams, with a handkerchief over the mouth.
    -> after

=== after ===
The centre burns for days. Nobody can say how many died under the houses that morning. In the evening the radio speaks of terror bombing and of final victory.
-> END
