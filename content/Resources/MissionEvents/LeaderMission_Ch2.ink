// The leader's mission of summer 1936: a message slipped into the television pictures of the Games.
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

Summer 1936. The Games fill the city with flags and foreign voices, and the broadcast vans send the pictures from the stadium to the public television rooms, where people queue to watch.

memberOnes_full_name wears a borrowed brown uniform that is a little too wide at the shoulders. In the inside pocket lies the plan of the van's wiring, and a glass slide with one sentence painted on it: "While you cheer, our neighbours disappear." {memberTwos_sur_name != "": memberTwos_sur_name keeps watch by the fence.} {memberThrees_sur_name != "": memberThrees_sur_name waits with a bicycle at the corner.}

In front of the van a young guard checks everyone who comes near.

* [March past him as if on duty and bark an order ({ENFORCE_CHANCE1} %)]
    {
    - ENFORCE_SUCCESS1:
        The guard clicks his heels and looks away. Uniforms open doors; that is the whole secret of this country.
        -> inside
    - else:
        "Your pass, comrade." The guard is too young to be impressed and too keen to let it go. memberOnes_sur_name has to walk away under his stare.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Offer him cigarettes and a word about a long hot day ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        He takes the whole packet, and then a second one, and goes to smoke behind the van where his sergeant cannot see him.
        -> inside
    - else:
        The guard looks at the packet as if it were a trap. "Keep them." He writes something in his notebook.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Wait until the crowd pushes forward and slip behind the van ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        A runner enters the stadium, the crowd roars and surges, and for a moment nobody looks at the van at all.
        -> inside
    - else:
        The crowd pushes, but the guard does not turn. memberOnes_sur_name stands behind a cable drum for an hour and the chance never comes.
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
Inside the van it is hot and it smells of warm metal. The technician has gone to watch the final from the ramp. Two screws, one clip, and the slide sits in front of the lens.

For eleven seconds the viewers in the television rooms see a sentence instead of a stadium.

Then a voice outside: "What's going on with the picture?"

* [Run for the bicycle at the corner ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Through the crowd, over the railway bridge, into the allotments. By the time the van's door is opened, the uniform lies in a garden shed and memberOnes_sur_name is an ordinary spectator again.
    - else:
        A steward grabs the wide sleeve of the uniform. It tears, and memberOnes_sur_name gets away, but with a bleeding hand and a face that the steward will remember.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [Stay, open the panel and play the bewildered repairman ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS2:
        "A loose contact," memberOnes_sur_name says, showing a screwdriver. The technician curses the heat, the cables and the Reich's post office, and thanks the helpful comrade.
    - else:
        The technician finds the slide. There is shouting, and a chase along the fence. memberOnes_sur_name escapes, but the police now have a description, and the uniform was seen by everyone.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    The newspapers say nothing about it. But in the queues of the television rooms, people whisper about the sentence for days.
- else:
    The Games go on, and the pictures show only what the regime wants the world to see.
}
-> END
