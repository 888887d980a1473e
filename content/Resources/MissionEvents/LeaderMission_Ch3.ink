// The leader's mission of winter 1941/42: escorting a Jewish family on a leave train to the south.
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

Since October the trains leave from Grunewald station, and the people on them do not come back. Jews are no longer allowed to leave the country at all.

Frau Lewin and her two children have forged papers that say they are the family of a Wehrmacht officer going south to relatives near Lake Constance. The papers are good. They will not survive a second look.

memberOnes_full_name wears the grey uniform of a corporal on leave and carries their suitcase. {memberTwos_sur_name != "": memberTwos_sur_name sits two compartments further on, ready to cause a distraction if it is needed.} The leave train is full of soldiers, smoke and tired jokes.

Behind Leipzig the door of the compartment opens. Military police, checking papers.

* [Hand over the papers and chat about the front ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        The sergeant has a brother in the same division that memberOnes_sur_name pretends to serve in. They talk about the cold, the mud and the food, and he stamps the papers without reading them.
        -> south
    - else:
        The sergeant reads the papers twice. "We will check this at the next station." memberOnes_sur_name leaves the train at Hof with the family before the telegram can come back. They will have to hide in Berlin a while longer.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Slip a banknote inside the travel orders ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        The banknote disappears, the stamp comes down, and the sergeant wishes the lady a pleasant holiday.
        -> south
    - else:
        The sergeant pushes the money back. "You are lucky I am in a good mood, corporal." He keeps the travel orders, and at the next station the family gets off with memberOnes_sur_name, shaking. The name on those orders is now in a military policeman's pocket.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Signal for the distraction and take the family to the dining car ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Somewhere a window is smashed and soldiers shout. The patrol runs the other way. By the time they come back, the family sits in the dining car among officers' wives, and nobody asks again.
        -> south
    - else:
        The distraction comes too late. The patrol finds the compartment empty but the suitcase with the wrong initials. At the next station everyone is told to get out; memberOnes_sur_name and the family lose themselves in the crowd on the platform.
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
In the grey morning the train stops in a small town near the lake. The last stretch is on foot, at night, across fields and a stream that marks the border. A local guide has promised to wait by a barn.

The guide is not there. Instead, far off, the light of a border patrol moves along the fence.

* [Lead them across at once, before the light comes back ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        The stream is icy and shallow. On the other side the children do not dare to speak until a Swiss farmer opens his door. memberOnes_sur_name turns back alone before dawn.
    - else:
        The family crosses, but the patrol hears the splashing. memberOnes_sur_name draws the light away, runs across the frozen field and falls against a fence post.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [Wait in the barn until the patrol has passed ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        They lie in the hay, the children wrapped in one coat, and listen to the dogs go by. An hour before dawn the guide comes after all and takes them over.
    - else:
        The dogs stop at the barn. The family runs for the stream in the dark and makes it; memberOnes_sur_name is caught in the light for a moment and gets away through the woods with a border guard's shout behind.
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Three weeks later a postcard arrives from Switzerland. It shows a lake and two words: all safe.
- else:
    The papers are burnt in the stove. A new way south must be found, and there is less time every week.
}
-> END
