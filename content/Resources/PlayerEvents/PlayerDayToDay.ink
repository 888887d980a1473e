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
- player_event == "ANTISEMITIC_NEIGHBOR": -> antisemitic_neighbor
- player_event == "DISCUSSION_WITH_CHRISTIAN_FRIENDS": -> christian_friends
- player_event == "ANTISEMITIC_BOSS": -> antisemitic_boss
- player_event == "ANTICOMMUNIST_BOSS": -> anticommunist_boss
- player_event == "OWENS_PERFORMANCE": -> owens_performance
- player_event == "BROKEN": -> broken
- player_event == "PREVENTIVE_MEASURE": -> preventive_measure
- player_event == "JEWISH_NEIGHBORS": -> jewish_neighbors
- player_event == "ARYAN_COMPARTMENT": -> aryan_compartment
- player_event == "POLISH_CHURCH": -> polish_church
- player_event == "WOCHENSCHAU": -> wochenschau
- player_event == "SUICIDE": -> suicide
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

=== antisemitic_neighbor ===
In the night someone has chalked a word on the door of the flat, a word from the brown newspapers, and a star beside it. Frau Gerlach from across the landing stands in her doorway with her arms folded.
"People like you had better start looking for somewhere else," she says. "This house has a good name."
* [Wash the door clean while she watches]
    memberOnes_sur_name fetches a bucket and scrubs until the wood is pale. Frau Gerlach goes inside without a word. One floor down a door opens a crack and closes again: someone has seen, and says nothing either way.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_SCRUBBED"
* [Answer her: this name has been on this door for eleven years]
    "Eleven years," says memberOnes_sur_name, "and in all that time you never once had a complaint." She flushes and slams her door. It had to be said. On this landing it will not be forgotten.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_ANSWERED"
- -> END

=== christian_friends ===
After the evening service the circle from the parish stays behind in the vestry over thin coffee: the organist, two teachers, old Frau Brandes. The organist reads out from the paper that the new government calls Christianity the foundation of the nation's morals and promises to protect it.
"Then why do their men bawl 'Death to the Jews' under my window at night?" Frau Brandes asks into the silence. Everyone looks at memberOnes_sur_name.
* [Say it plainly: a Christian cannot keep silent about this]
    The teachers look into their cups, and the organist folds his paper. But Frau Brandes nods, and on the way home one of the teachers walks beside memberOnes_sur_name for a while and asks, very quietly, whether there are others who think the same.
    ~ outcome = "CHRISTIAN_FRIENDS_SPOKE"
* [Suggest they wait and see what the government really does]
    There is relief round the table, and more coffee. Only Frau Brandes sits with her hands in her lap. "Waiting," she says, "is also a choice." memberOnes_sur_name has no answer for her.
    ~ outcome = "CHRISTIAN_FRIENDS_WAITED"
- -> END

=== antisemitic_boss ===
Director Lemke calls memberOnes_sur_name into his office and closes the padded door. He has always been correct, even friendly. Now he looks at his blotter.
"Some of our customers have been asking questions," he says. "And the new man from the party's works cell has drawn up a list. It would be better for the firm if you worked in the back office from Monday. Away from the counter. For the time being."
* [Ask him to say plainly what he means]
    Lemke takes off his glasses and rubs his eyes. "I mean that I cannot protect you," he says, "and that I am ashamed of it." It is more than most would say. It changes nothing.
    ~ outcome = "ANTISEMITIC_BOSS_ASKED"
* [Take the back office without a word]
    memberOnes_sur_name carries a lamp and a drawer of files into the room behind the stores. In the corridor the colleagues are friendly, and careful. From the back office nobody sees who comes and goes, and one day that may be of use.
    ~ outcome = "ANTISEMITIC_BOSS_ACCEPTED"
- -> END

=== anticommunist_boss ===
The owner, a party member since last year, has had a sheet typed and pinned up beside the time clock: every employee is to declare in writing that they belong to no Marxist organisation. Herr Vogt, the head clerk, brings the form to memberOnes_sur_name's desk himself.
"Everyone signs," he says. "I know what you were. I do not want to know what you are."
* [Sign it: a lie on paper keeps the work going]
    memberOnes_sur_name signs in a steady hand. Vogt blots the ink and nods, as if at a receipt. A signature is only a signature. The pen was still heavier than it should have been.
    ~ outcome = "ANTICOMMUNIST_BOSS_SIGNED"
* [Put the form in the drawer and promise it for tomorrow]
    Vogt looks at the drawer, then at memberOnes_sur_name. "Tomorrow," he repeats, and goes. By evening the whole office knows who has not signed yet. Tomorrow will need an answer.
    ~ outcome = "ANTICOMMUNIST_BOSS_PUT_OFF"
- -> END

=== owens_performance ===
In the bar on the corner the men are still arguing about the Games, weeks after the flags came down. On the wall hangs a page from an illustrated paper: the American Jesse Owens at the finish line, four gold medals in a single week.
"A freak of nature," says the man from the party office, loudly enough for every table. "It proves nothing." The landlord polishes a glass. Someone glances at memberOnes_sur_name.
* [Say that the fastest man in the stadium was the fastest man in the stadium]
    A few men laugh, the landlord among them. The man from the party office does not. He empties his glass and leaves without paying, and the landlord lets him go. Tomorrow the bar will be a little quieter.
    ~ outcome = "OWENS_SPOKE"
* [Raise a glass to Luz Long, who came second and congratulated the winner]
    Nobody can object to a toast to a German long jumper. The glasses go up all along the bar, and everyone knows what else they are drinking to. The man from the party office drinks too, sourly.
    ~ outcome = "OWENS_TOASTED"
- -> END

=== broken ===
Paul is back. Last autumn they took him from his allotment hut; since then there has been no word, and now he stands at the old meeting place by the canal as if no time had passed. He has grown thin. He smiles too quickly.
"They let me go," he says. "Where do we meet now? Who is still there?" His hands will not keep still.
* [Tell him nothing, and walk with him a while as a friend]
    They walk along the water and talk about his mother, about the weather, about nothing. At the bridge Paul stops. "They made me sign something," he says. "I do not even know what." He weeps. Tonight the group will change its meeting places.
    ~ outcome = "BROKEN_WALKED_WITH_HIM"
* [Turn away before he sees, and warn the others]
    The message goes round the same evening: new places, new times, nobody goes near Paul. It is the right thing to do, and it tastes like betrayal.
    ~ outcome = "BROKEN_CUT_OFF"
- -> END

=== preventive_measure ===
A police sergeant climbs the stairs with a list of names from before 1933. He is polite, almost bored. memberOnes_sur_name's name is on it, from the old party days.
"A preventive measure," he says. "From now on you report to the station every Monday. Anyone who forgets gets collected."
* [Report every Monday, on time, as a harmless person would]
    The station smells of floor polish and wet coats. The clerk stamps the card without looking up. Each Monday costs an hour and a little pride, and shows them someone with nothing to hide.
    ~ outcome = "PREVENTIVE_MEASURE_REPORTED"
* [Get the group's papers out of the flat before the first Monday]
    That night the papers travel in a pram, under a blanket, to a cellar in the next street. On Monday the sergeant comes back with a colleague and opens every cupboard. He finds soap, bread and last year's calendar.
    ~ outcome = "PREVENTIVE_MEASURE_CLEARED"
- -> END

=== jewish_neighbors ===
The Weinbergs from the first floor are leaving. Since the laws of last year they are no longer citizens, and their son could find no apprenticeship anywhere. They have visas for Buenos Aires. A dealer has offered twenty marks for the whole parlour, piano included.
Frau Weinberg stands among the packing cases. "Thirty years in this house," she says, "and now nobody on the stairs will look at us."
* [Carry their cases down to the taxi, in front of the whole house]
    Curtains move in the windows round the courtyard. memberOnes_sur_name carries the cases down anyway. At the taxi Herr Weinberg holds on to the offered hand for a long moment. "We will write," he says. Nobody else has come down to say goodbye.
    ~ outcome = "JEWISH_NEIGHBORS_SEEN_OFF"
* [Pay a fair price for the sideboard the dealer wanted for nothing]
    memberOnes_sur_name counts out eighty marks, money the group can ill spare. Frau Weinberg looks at the notes and cannot speak. It will pay the last rent and the tickets to Hamburg, and the sideboard stays, a little too big for the room.
    ~ outcome = "JEWISH_NEIGHBORS_PAID"
- -> END

=== aryan_compartment ===
On the train back from the lakes the compartment is full and hot. At Wannsee an elderly woman gets in and sits by the window with a copy of the Jüdische Rundschau. A man with the party badge on his lapel watches her for a long time.
"This is a German compartment," he says at last. "Go and stand in the corridor." Nobody says anything. The woman slowly folds her newspaper.
* [Take her bag and go out into the corridor with her]
    They stand at the window together all the way to the city, watching the pines go by. At Zoo station the woman says only: "You should not have done that." And then: "Thank you."
    ~ outcome = "COMPARTMENT_STOOD_BY_HER"
* [Look out of the window, as everyone else does]
    The woman gets up and goes out. The man stretches his legs into the empty seat. memberOnes_sur_name watches the pines all the way to the city and cannot stop seeing her hands folding the paper.
    ~ outcome = "COMPARTMENT_LOOKED_AWAY"
- -> END

=== polish_church ===
On a weekday evening the church is cold and nearly empty. In the last pew kneels a young man of about memberOnes_sur_name's age, the yellow patch with the violet P sewn on his jacket: one of the Polish labourers from the camp by the canal. The sexton comes down the aisle towards him.
"Poles are not allowed in here," he hisses. "You have your own service. Out."
* [Kneel down beside him, so that there are two to throw out]
    The sexton stops, unsure of himself. memberOnes_sur_name kneels and waits. After a while the sexton goes back to the sacristy, muttering. The young man finishes his prayer, whispers "Dziękuję", and is gone into the dark.
    ~ outcome = "POLISH_CHURCH_KNELT"
* [Wait outside, and walk him back towards the camp]
    Outside in the snow the young man is shaking. They walk side by side, without a shared language, as far as the corner before the camp fence. There he points at his chest: "Tadeusz." memberOnes_sur_name gives a name in return, the real one.
    ~ outcome = "POLISH_CHURCH_WALKED"
- -> END

=== wochenschau ===
The cinema on the corner still opens between the air-raid alarms, unheated, half its seats empty. Before the film comes the newsreel: grey-haired men of the Volkssturm shouldering rifles, boys at an anti-aircraft gun, a general speaking of the turn of fortune that is near. In the dark beside memberOnes_sur_name a man laughs once, short and bitter, and the usher's torch swings round.
* [Laugh too, quietly, so that the torch cannot find one face alone]
    A second laugh, then a third from the back rows. The torch wanders helplessly from row to row and goes out. For one moment, in the dark, the whole cinema knows what it thinks.
    ~ outcome = "WOCHENSCHAU_LAUGHED"
* [Sit still and watch the screen until the light moves on]
    The torch stops on the man beside memberOnes_sur_name. The usher leads him out during the film. Nobody turns round. On the screen a girl sings about a soldier coming home.
    ~ outcome = "WOCHENSCHAU_KEPT_STILL"
- -> END

=== suicide ===
Herr and Frau Albrecht from the fourth floor have put on their Sunday clothes, on a Tuesday. Their son fell in the east two winters ago, and everyone in the house knows how near the Russians are. Frau Albrecht brings memberOnes_sur_name a box: the good tablecloth, the coffee mill, her sewing basket.
"We will not be needing them," she says, quite calmly. "We have decided. We will not wait for what is coming."
* [Sit down with them and ask them to stay, for the day after]
    memberOnes_sur_name stays until dark and talks about the spring, about the children in the house, about the day after the war, when someone will have to know how to keep a household going. At last Frau Albrecht weeps. Herr Albrecht puts the box back in the cupboard. "One more day," he says.
    ~ outcome = "SUICIDE_STAYED_WITH_THEM"
* [Take the box, and promise to come back tonight]
    memberOnes_sur_name comes back at eight, and again at midnight, and knocks each time until Frau Albrecht opens. "You are a stubborn one," she says through the gap in the door. In the morning the Albrechts are still there, and the box is still in the hall.
    ~ outcome = "SUICIDE_CAME_BACK"
- -> END
