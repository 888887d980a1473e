// May 1945: the garrison of Berlin surrendered on 2 May, and on 8 May the surrender of the armed
// forces is signed in Karlshorst. The war in Europe is over.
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

It is quiet. For days now there have been no guns, no sirens, no aircraft. People come out of the cellars, grey with dust, blinking in the sunlight, and white sheets hang from the windows of the houses still standing.
Soviet soldiers have set up a field kitchen by the water pump. An old woman queues for soup next to a soldier who is hardly older than her grandson. Not everyone who came in with the army came as a liberator, and at night the women still hide in the lofts. But the killing has stopped.
{members_sur_name} is alive. Many of those who said no, in all these years, are not.

* [Walk to the place where the group used to meet]
    -> meet
* [Go to the station to wait for those who were taken away]
    -> wait

=== meet ===
The house is a shell. In the courtyard, between the bricks, {members_sur_name} finds the old printing frame, bent and burnt. Someone has chalked on the wall, in Russian letters, that the cellar has been searched.
{members_sur_name} sits down on the step and, for the first time in twelve years, says the names aloud.
-> after

=== wait ===
At the station a board is covered with notes: names, addresses, "Who knows anything about...?" {members_sur_name} pins up a note too, with the names of the ones who were taken, and the address where they can be found.
In the weeks that follow, a few come back from the camps, thin as sticks. Most do not.
-> after

=== after ===
The city is in ruins, and hungry, and in the hands of the victors. But it is free of the men who ruled it. What comes next will have to be built by those who are left.
-> END
