// 10 May 1933: students burn the books of banned authors on the Opernplatz, opposite the
// university, in the rain, in front of a large crowd and the newsreel cameras.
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

It is raining on the Opernplatz. Between the opera house and the university a pyre of wooden beams is burning, and the students come in a long column with torches, lorries behind them loaded with books from the libraries and the bookshops.
Each armful is called out before it goes into the flames. "Against decadence and moral decay!" A name, and a student throws books into the fire. "Against the falsification of our history!" Another name. The crowd cheers. Somebody films it all for the newsreel.
{members_sur_name} stands at the edge of the square, close to the last lorry. On the tailboard lies a copy of a book of poems that {members_sur_name} read at school.

* [Take the book from the tailboard and hide it under your coat]
    -> take
* [Watch until the end, and remember]
    -> watch

=== take ===
{conspiracy >= 5:
    {members_sur_name} waits until the next name is called and every head turns to the fire. The book slides under the coat. Nobody sees it. At home it goes behind the loose board under the window.
    -> after
- else:
    {members_sur_name} reaches for the book just as a student jumps down from the lorry. "Thief!" he shouts. "This one is stealing the filth!" Hands grip {members_sur_name}'s collar, and a policeman takes the name and the address, and the book, which goes into the fire.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Theft of confiscated writings"
    ~ heat_multiplicator = 3
    -> after
}

=== watch ===
{members_sur_name} stays until midnight, when the Minister of Propaganda speaks from a platform of the end of an age. The rain cannot put out the fire. By morning the square is a black, steaming patch of ash and wet paper.
-> after

=== after ===
The next week the bookshops put the banned names under the counter or into the stove. The lists in the newspapers grow longer each day.
-> END
