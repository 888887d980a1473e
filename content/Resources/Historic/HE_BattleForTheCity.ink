// April 1945: the Soviet offensive on the Oder begins on 16 April, the guns can be heard in the
// city, and by the end of the week the first shells fall. Drumhead courts hang deserters.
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

Since Monday there has been a thunder in the east that does not stop. At night the sky over the suburbs flickers. The newspapers, just a single sheet now, say the front on the Oder is holding.
On the corner by the water pump a boy of about fifteen in a uniform that is too big for him is crying. He has thrown his anti-tank weapon into the canal. In the next street, from a lamp post, hangs a soldier with a sign around his neck: "I was too cowardly to defend my homeland."
The boy looks at {members_sur_name}. Along the street, a patrol with armbands is checking papers.

* [Take him down into the cellar and hide him behind the coal]
    -> hide
* [Tear the sign off the dead soldier]
    -> sign
* [Walk on, quickly]
    -> walk

=== hide ===
{members_sur_name} takes the boy by the sleeve and pulls him through the courtyard door. In the cellar he takes off the uniform jacket, and {members_sur_name} pushes it deep under the coal. The patrol passes the house. Later the boy says his name is Werner, and that his mother lives in Lichtenberg.
-> after

=== sign ===
The cardboard tears with a dry sound. {members_sur_name} throws it into the gutter. Someone in a window shouts, and the patrol turns round. An officer runs up, grabs {members_sur_name} by the collar and strikes once with his pistol butt, and writes the name in his book. "Later," he says. "We have no time now. But later."
~ arrested_after_scene = 1
~ injured_after_scene = 1
~ reason_for_arrest = "Undermining the will to fight"
~ heat_multiplicator = 2
-> after

=== walk ===
{members_sur_name} walks on without looking back. Behind, the patrol reaches the corner. There is shouting, and then nothing.
-> after

=== after ===
At the end of the week the first Soviet shells fall on the centre of the city. The people move down into the cellars, and stay there.
-> END
