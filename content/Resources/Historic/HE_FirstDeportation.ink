// 18 October 1941: the first transport of Berlin's Jews leaves Grunewald station for the ghetto
// at Litzmannstadt. The people had been gathered in the synagogue in the Levetzowstraße.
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

For a month now the Jews of the city have had to wear the yellow star. On Thursday evening {members_sur_name} sees the Blumenthals from the third floor come down the stairs with a suitcase each, and a policeman in the stairwell holding a list.
Mrs Blumenthal has sewn a coat into the lining of another coat. Her husband carries their blankets, rolled up and tied with string. He nods to {members_sur_name} as if they were meeting on an ordinary morning.
{is_jewish: {members_sur_name}'s own family has no letter yet. Nobody in the house knows whose name is on the next list.|The neighbours stand behind their doors. Somebody is already asking the caretaker about the flat.}

* [Carry Mrs Blumenthal's suitcase down to the street]
    -> carry
* [Follow the column to see where they are taken]
    -> follow

=== carry ===
The policeman lets {members_sur_name} carry the suitcase as far as the door. At the kerb Mrs Blumenthal takes it back, and presses a small parcel into {members_sur_name}'s hands: the photographs of her sons in America. "Keep them for us," she says, "until we write."
-> after

=== follow ===
They are taken to the synagogue in the Levetzowstraße, and on Saturday evening, in the rain, they are marched out to Grunewald station. {members_sur_name} keeps to the other side of the street.
* [Turn back at the station, before anyone notices]
    From the bridge {members_sur_name} sees the goods yard and the long train, and the people climbing in with their suitcases. Then the gates close.
    -> after
* [Go up to the gate and ask a guard where the train is going]
    The guard looks at {members_sur_name} for a long time. "Further east," he says. "Do you want to go with them?" A man in a leather coat comes over, takes {members_sur_name}'s papers and writes the name down.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Interfering with a police action at Grunewald station"
    ~ heat_multiplicator = 4
    -> after

=== after ===
The train leaves in the dark with a thousand people on board. The Blumenthals' door is sealed with a paper strip and a stamp. A few weeks later their furniture is auctioned off in the courtyard. No letter comes.
-> END
