// The leader's mission of spring 1933: a charge of leaflets set off from the cathedral gallery.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

It is a cool night in spring 1933. The last verger locks the side door of the cathedral, and he does not see memberOnes_full_name step back into the shadow of a pillar. {memberTwos_sur_name != "": memberTwos_sur_name waits with the case in the stairwell to the gallery.}

Inside the case lie four thousand leaflets, tied in bundles, and a small charge made from an alarm clock. At eight in the morning it will blow them over the square, where the marching columns gather on Sundays.

Halfway up the stairs a torch flickers. The night watchman is making his round earlier than anyone said he would.

* [Press into the niche behind the stair pillar ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        The beam of the torch slides over the stone a hand's breadth away. The watchman hums, coughs, and climbs on. His steps fade above.
        -> gallery
    - else:
        The light stops on a shoe. "Who is there?" memberOnes_sur_name runs before the man can see a face, but he has seen enough to describe a coat and a hat.
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [Step out and say you are with the choir, looking for a lost scarf ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        The watchman grumbles about young people who forget their things, and he even holds the torch while memberOnes_sur_name pretends to search. Then he goes down to the door and leaves the gallery to {memberTwos_sur_name != "": the two of them|memberOnes_sur_name}.
        -> gallery
    - else:
        The watchman knows every singer of the choir by name. He takes the case from the step and sends memberOnes_sur_name out into the night. By morning the police will have the leaflets.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [Give it up and slip down the back stairs ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        The back stairs end at a door that opens from inside. The night air is cold and quiet. The case stays hidden behind the organ for another night that may never come.
    - else:
        On the dark back stairs memberOnes_sur_name misses a step and falls hard. Somehow the door opens, somehow the street is empty. The ankle swells up before home is reached.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
Up on the gallery the city lies below like a map: the river, the palace, the square. The clock of the charge ticks loud enough to be heard. It is set for eight.

Now it only matters how to get out again.

* [Leave at once across the roof walk to the workers' stair ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        The roof walk is slippery with dew, the workers' stair creaks, but nobody hears it. At eight memberOnes_sur_name stands among the people on the square, and watches the paper come down like snow.
    - else:
        The last rungs of the workers' stair are missing. The jump to the pavement hurts, and a woman on a late tram sees a figure limping away from the cathedral.
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [Stay hidden in the gallery and leave with the morning service ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        The night is long and cold behind the organ. When the bells ring, memberOnes_sur_name walks down among the faithful, and outside the leaflets are already falling on their hats.
    - else:
        After the charge goes off, the police search the church. memberOnes_sur_name gets out among the churchgoers, but an officer writes down the names of everyone he stops at the door.
        ~ mission_event_2 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_3 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    By noon the whole city is talking about the paper that fell from the sky. The police collect what they can; the rest is passed on from hand to hand.
- else:
    The leaflets will have to wait for another night.
}
-> END
