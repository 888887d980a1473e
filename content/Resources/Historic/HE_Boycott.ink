// Saturday, 1 April 1933: SA pickets stand at the doors of Jewish shops, offices and surgeries
// across the city, with signs telling people not to buy from Jews.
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

On Saturday morning {members_sur_name} goes out for bread and finds the city changed. In front of Kaufmann's haberdashery on the corner stand two young men in brown shirts. A sign is pasted across the window: "Germans! Defend yourselves! Do not buy from Jews!" On the glass someone has painted a star of David in yellow paint.
{is_jewish: {members_sur_name} knows Mr Kaufmann from the synagogue in the Rykestraße. This morning {members_sur_name}'s own family decided to keep the children indoors.|Mr Kaufmann has sold {members_sur_name} buttons and thread for eleven years. He stands behind his counter in his good suit and looks straight ahead.}
People slow down, look, and walk on. A woman with a shopping bag hesitates at the door, and one of the pickets photographs her.

* [Walk past like the others]
    -> past
* [Go in and buy a reel of black thread]
    -> inside

=== past ===
{members_sur_name} walks on to the baker's. The bread tastes of nothing. On the way back the window of the haberdashery is dark, and the door is locked in the middle of the day.
-> after

=== inside ===
"Germans do not buy here," says the picket, and stands in the doorway.
* [Say "I buy where I like" and push past him]
    -> pushed
* [Turn back, and come again on Monday through the courtyard]
    On Monday morning {members_sur_name} knocks at the back door. Mr Kaufmann opens it a crack, sells one reel of thread, and says quietly, "Thank you. Please do not come again. It is not safe for you."
    -> after

=== pushed ===
The picket shoves back. {members_sur_name} falls against the door frame, and a boot finds the ribs twice before Mr Kaufmann pulls {members_sur_name} inside. He locks the door and gives {members_sur_name} a glass of water without a word. Through the window the picket writes something in a notebook.
~ injured_after_scene = 1
-> after

=== after ===
In the evening the radio says that the action was carried out with discipline. A week later comes the law that puts Jewish civil servants out of their posts.
-> END
