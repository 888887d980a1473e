// The leader's mission of the last months of the war: writing down the testimony of policemen back from the east.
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

The last months of the war. The bombers come almost every night, and in the morning the streets smell of wet ash.

In a back building, on the third floor, two men from a police battalion sit at a kitchen table. They were in the east. One of them has asked a neighbour, who knows someone, who knows memberOnes_full_name, whether anyone would write down what they did there.

{memberTwos_sur_name != "": memberTwos_sur_name has brought paper and carbon sheets, so that there will be three copies.} {memberThrees_sur_name != "": memberThrees_sur_name watches the stairwell.}

The older man starts to speak. The younger one looks at the door and says that he wants to leave.

* [Tell him calmly why his words matter ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_name does not argue. Only this: that one day people will say it never happened, and that his words can stand against that. The young man sits down again and puts his hands flat on the table.
        -> testimony
    - else:
        The young man shakes his head and goes. The older one falls silent soon after. Two pages are all there is, without a name, without a place.
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [Block the door and tell him he will not leave ({THREATEN_CHANCE1} %)]
    {
    - THREATEN_SUCCESS1:
        He stays, white in the face, and talks. But a testimony forced out of a frightened man is worth little, and he will deny every word of it the moment he is asked.
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        He pushes past, and on the dark stairs both of them fall. memberOnes_sur_name gets up with a cut forehead. The young man is gone, and he knows the address now.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
They speak for two hours. About a town in the east in the autumn of 1941, about the order, about the Jewish families from the town who were led to the edge of a forest and shot. About who refused, and who did not. About the drinking afterwards.

memberOnes_sur_name writes until the pencil is blunt, and asks for the names of the places, the dates, the officers. At the end both men sign every copy.

Then the sirens start. The house has to go down into the cellar, and the block warden counts who comes.

* [Take the pages down into the cellar, hidden in a coat lining ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        The block warden counts heads, not coats. Down there, in the flicker of a candle, the pages rest against memberOnes_sur_name's back while the walls shake.
    - else:
        The block warden wants to know who the strangers in the house are, and writes down the names they give him.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [Leave through the courtyards before the raid begins ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        The streets are empty, the searchlights sweep the clouds. The three copies reach three different hiding places before the first bombs fall.
    - else:
        The first bombs fall while memberOnes_sur_name is still crossing the second courtyard. A wall comes down nearby. The pages survive; memberOnes_sur_name is dug out of the rubble by strangers.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Three copies, three hiding places: a cellar, an allotment shed, a church attic. Whatever happens to the group, the words will be found.
- else:
    What the men saw is still true, even if it was not written down tonight.
}
-> END
