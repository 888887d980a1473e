// 16 August 1936: the Games close with searchlights pointed into the night sky over the
// stadium. The visitors leave, and the signs come back.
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

On the last evening of the Games, searchlights stand around the stadium and point straight up into the sky, a tall wall of light that can be seen from every yard in the city. {members_sur_name} watches it from a bridge over the railway.
The next morning the visitors take the trains home. By noon the city has changed back, without a word in the newspapers. At the café by the station, the waiter is already screwing the enamel sign back on the door. "Jews not wanted."
{is_jewish: {members_sur_name} reads the sign and turns away. For two weeks one could sit anywhere.|{members_sur_name}'s friend Ruth used to drink her coffee here every Sunday.}

* [Ask the waiter, loud enough for the guests, why the sign was gone]
    -> ask
* [Walk on, and take the news to the group]
    -> walk

=== ask ===
The waiter shrugs. "Orders," he says. "Two weeks without, then back on. Do you want a table or not?" A few guests look up from their cake and look away again. Nobody says anything else.
-> after

=== walk ===
{members_sur_name} walks on. In the evening the group writes it down, word for word: the sign, the date, the café. Someone will need to remember how quickly it went back up.
-> after

=== after ===
The flags come down. At the end of the month the service in the army is raised to two years.
-> END
