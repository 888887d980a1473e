// The player character's own days between the group's work, one branch per event. The game
// names the event in player_event; each branch leaves what the player chose in outcome.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberTwos_full_name = ""
VAR outcome = ""
VAR narrativeOutcome = ""

{
- player_event == "FEEL_WATCHED": -> feel_watched
- player_event == "ANTICOMMUNIST_NEIGHBOR": -> anticommunist_neighbor
- player_event == "DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE": -> former_social_democrat
- player_event == "NEIGHBOR_CAMP": -> neighbor_camp
- player_event == "JOURNALIST_HANDLER": -> journalist_handler
- player_event == "NEW_IDENTITY": -> new_identity
- player_event == "WINTERHILFSWERK": -> winter_relief
- player_event == "WAGE_CUT": -> wage_cut
- player_event == "THE_RELATIVES": -> the_relatives
- player_event == "THE_NEIGHBOR": -> the_neighbor
- player_event == "LAST_LINE_OF_DEFENSE": -> last_line
}
-> END

=== feel_watched ===
For the third morning running, the same man stands across the street from the tenement, a newspaper he never reads held in front of his coat. When memberOnes_sur_name steps out of the gateway, he folds it and follows at twenty paces.
* [Lead him the long way round, through two courtyards and out the back]
    It costs an hour. In the second courtyard memberOnes_sur_name slips through the laundry door, and when the street comes into view again, the coat is gone. Tonight nobody will be visited.
    ~ outcome = "FEEL_WATCHED_SHOOK_OFF"
* [Go about an ordinary day: the baker, the tram, work]
    memberOnes_sur_name buys bread, rides to work and comes home at six. The man follows all the way and writes something down at the tram stop. Let him write: there was nothing to see.
    ~ outcome = "FEEL_WATCHED_ORDINARY_DAY"
- -> END

=== anticommunist_neighbor ===
On the stairs memberOnes_sur_name meets Herr Puttkammer from the second floor, who has taken to wearing his war medals on weekdays. He stops, one hand on the rail.
"Now they are finally clearing the Reds out of the city," he says. "And I know which doors in this house they should knock on."
* [Wish him a good morning, as if it were a remark about the weather]
    "Good morning, Herr Puttkammer." He looks a moment too long, then nods and goes on down. The leaflets will have to leave the flat tonight.
    ~ outcome = "NEIGHBOR_GREETED"
* [Say nothing and walk past him up the stairs]
    memberOnes_sur_name walks on. Behind, the old man calls out: "A clear conscience has nothing to be silent about!" A door on the landing closes very quietly.
    ~ outcome = "NEIGHBOR_IGNORED"
- -> END

=== former_social_democrat ===
Willi, who sat beside memberOnes_sur_name at party meetings for nine years, has handed back his membership book. He says so in the allotment garden, looking at his beans.
"I have three children, memberOnes_sur_name. They dragged men out of their flats in my street. I am finished with all of it."
* [Tell him you understand, and that the door stays open]
    Willi nods without looking up. When memberOnes_sur_name leaves, he presses a bag of beans into the empty hands. "For the others," he says, and nothing more.
    ~ outcome = "FRIEND_DOOR_OPEN"
* [Ask him to keep just one thing for the group: a suitcase, nothing more]
    Willi is silent for a long time. "Not in my house," he says at last. "Do not ask me again." He is afraid, and he is still a friend.
    ~ outcome = "FRIEND_REFUSED"
- -> END

=== neighbor_camp ===
Herr Lindner from the rear building is back. Four weeks ago they took him from the works gate; now he sits in the courtyard in the sun, thin, his hat pulled down. Someone says he was in the Columbia-Haus in Tempelhof. He says nothing at all.
* [Leave bread and a little tobacco outside his door]
    The next morning the bread is gone, and on the step lies a scrap of paper: "Thank you. Do not come in." memberOnes_sur_name understands. They watch who visits him.
    ~ outcome = "NEIGHBOR_CAMP_BREAD"
* [Keep away from the rear building for now]
    It is the sensible thing. It still feels like walking past a man in the water. memberOnes_sur_name keeps away, and does not forget his face.
    ~ outcome = "NEIGHBOR_CAMP_AWAY"
- -> END

=== journalist_handler ===
The city is washing its face for the Games: the signs in the parks have gone, the shop windows shine. In a café on the Kurfürstendamm an American journalist asks memberOnes_sur_name the way, and then, more quietly, how people really live here. Two tables away, a polite young man from the ministry, who brought him, is paying far too much attention.
* [Tell him quietly about the arrests that no newspaper reports]
    The journalist writes nothing down; he only listens. When memberOnes_sur_name leaves, the young man from the ministry stands up too. At the corner he gives up. Perhaps.
    ~ outcome = "JOURNALIST_TOLD"
* [Praise the clean streets and go]
    "A fine city," says memberOnes_sur_name, loudly enough for both tables. The journalist's face closes. The one man who asked will write what he was shown.
    ~ outcome = "JOURNALIST_PRAISED"
- -> END

=== new_identity ===
In a back room in Neukölln an engraver who asks no questions lays out the papers: a registration card, a work book, a birth certificate from a parish whose records burned. The name on them is memberTwos_full_name.
"From today you were born somewhere else," he says. "Learn it until you can say it in your sleep. Forget the other name. That one they are looking for."
* [Say the new name aloud, three times]
    memberOnes_sur_name says it, and the third time it almost sounds like someone. The old name goes into the stove with the old papers. From now on the group will know only memberTwos_full_name.
    ~ outcome = "NEW_IDENTITY_TAKEN"
- -> END

=== winter_relief ===
On the corner of the street the collectors rattle their red tins for the winter relief. Beside them the block warden stands with a notebook, and he writes down who gives and who walks past. The woman in front of memberOnes_sur_name, a yellow star on her coat, is not allowed to give and is not allowed to pass unnoticed either.
* [Drop a coin in the tin, under the warden's eyes]
    The coin clinks. The warden nods and writes. Ten pfennigs that the group would have needed, spent on being overlooked.
    ~ outcome = "WINTER_RELIEF_GAVE"
* [Walk on, with a nod to the woman]
    The warden's pencil stops. memberOnes_sur_name feels his eyes on the back of the coat all the way to the corner. The woman did not look up.
    ~ outcome = "WINTER_RELIEF_REFUSED"
- -> END

=== wage_cut ===
The office manager calls the staff together. Because of the war effort, he says, the extra hours will no longer be paid, and the Christmas money falls away. Anyone who objects can explain the objection to the works representative of the Labour Front.
* [Ask, politely, how long the war effort is to last]
    A silence in the room. "As long as it takes," says the manager, and writes a name on his pad. Two colleagues look at memberOnes_sur_name afterwards as if at someone brave, or someone foolish.
    ~ outcome = "WAGE_CUT_ASKED"
* [Say nothing and sign the list like everyone else]
    memberOnes_sur_name signs. Less money for the rent, less for the group. But the name on the list is one of forty, and nobody remembers it.
    ~ outcome = "WAGE_CUT_SIGNED"
- -> END

=== the_relatives ===
Cousin Erna stands at the door with her two girls and a handcart: their building in Moabit burned out in the night's raid. Everything they still own is on the cart, and on top, carefully wrapped, the portrait of the Leader from their living room.
* [Take them in, and move what must stay hidden to the cellar]
    The girls sleep in memberOnes_sur_name's bed, Erna on the sofa. The portrait goes up on the wall. In the cellar, behind the potatoes, lies what the group must not lose.
    ~ outcome = "RELATIVES_TAKEN_IN"
* [Find them a place with the neighbour downstairs]
    Erna is hurt and says so. But the flat stays what it must be. The neighbour takes them in for two packets of cigarettes.
    ~ outcome = "RELATIVES_SENT_ON"
- -> END

=== the_neighbor ===
In the air-raid cellar, between the buckets and the candles, Frau Sommer from the third floor sits next to memberOnes_sur_name. The ceiling shakes. Her son has been missing in the east since the autumn. When the next bomb falls nearer she whispers: "It will be over soon, won't it? Say it will be over."
* [Tell her quietly: yes, soon, and it will not end as the radio says]
    She grips memberOnes_sur_name's hand in the dark and says nothing. In the morning she brings a bowl of soup to the door, as if nothing had been said.
    ~ outcome = "NEIGHBOR_TRUTH"
* [Tell her to hold on, and that it is not the moment for such talk]
    She nods and lets go. The warden is sitting three places away. Perhaps that is kindness too.
    ~ outcome = "NEIGHBOR_CAREFUL"
- -> END

=== last_line ===
The boy from the front building, Heinz, fifteen, stands in the gateway in a uniform far too big for him. They have given him an armband and an anti-tank weapon, and he carries it like something hot. Tomorrow he is to dig in at the bridge. "They hang cowards," he says. "They hanged one at the station."
* [Tell him to hide the weapon in the cellar and go to his mother]
    He looks at memberOnes_sur_name for a long time. Then he carries the weapon down the cellar steps. At the bridge, the next morning, there is one boy fewer.
    ~ outcome = "BOY_SENT_HOME"
* [Give him bread for the morning; say nothing that could hang him]
    He eats it on the spot, like the child he is. memberOnes_sur_name watches him go towards the bridge and cannot stop thinking of it.
    ~ outcome = "BOY_WENT"
- -> END
