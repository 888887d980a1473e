// The evening of 27 February 1933: the parliament building burns, and by the next morning the
// emergency decree has suspended the basic rights and the arrests of communists have begun.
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

A little after nine, {members_sur_name} is walking home along the Spree when the sky over the Tiergarten turns orange. People run past towards the Königsplatz. "The Reichstag," someone shouts. "The Reichstag is on fire!"
At the police cordon the crowd stands in silence and watches the glass dome glow from inside. Fire engines, searchlights, the smell of smoke. Then a car with flags on its wings pulls up, and a man in a brown shirt is already saying it loud enough for everyone to hear: the Communists did it, it is the signal for their uprising.
{political_view == "Communist": {members_sur_name} thinks of the party address book in the drawer at home, and of the names in it.|{members_sur_name} thinks of the friends from the workers' choir, and of the lists the police have kept on them for years.}

* [Stay and watch, and remember every face in the car]
    -> watch
* [Hurry to Wedding and warn Emil, who keeps the group's list of names]
    -> warn

=== watch ===
The man in the brown shirt notices that {members_sur_name} is not cheering. "You there. What do you think of your friends' work?"
* [Say nothing, lower your eyes and step back into the crowd]
    The crowd closes around {members_sur_name}. Nobody follows. At home the radio already speaks of a communist plot.
    -> morning
* [Say aloud that nobody knows yet who lit the fire]
    -> spoke_up

=== spoke_up ===
"Nobody knows yet who did this," says {members_sur_name}. For a moment it is very quiet. Then two men take hold of {members_sur_name}'s arms, a notebook comes out, and a policeman writes down the name and the address.
"We will come for you," the man in the brown shirt says, almost kindly. "There is no hurry now."
~ arrested_after_scene = 1
~ reason_for_arrest = "Spreading rumours about the Reichstag fire"
~ heat_multiplicator = 4
-> morning

=== warn ===
Emil opens the door in his vest. He has not heard. Together they feed the list into the kitchen stove page by page, forty names, until only ash is left. Emil's wife stands at the window and counts the police cars in the street.
-> morning

=== morning ===
By morning the President has signed a decree. Freedom of speech, of the press and of assembly are suspended "until further notice". Lorries drive through Wedding and Neukölln, and the men who are taken away in their slippers do not come home that week.
-> END
