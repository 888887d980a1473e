// The group's evenings and afternoons off, one scene for each recreational action; each risk is small and falls on the first member only.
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

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
A birthday in the back room: a cake with too little sugar, a bottle of schnapps, an accordion that knows four songs. memberOnes_full_name laughs for the first time in weeks.

Around eleven someone knocks at the door. The caretaker, who has pinned a party badge to his jacket since March.

* [Open and invite him in for a glass ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        He drinks two glasses, sings along badly and goes to bed content. A neighbour who has drunk with you does not report you.
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        He drinks, and he looks around: at the books on the shelf, at the faces. The next day he asks the landlady who those people were.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [Put out the lights and keep quiet until he goes ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        He knocks again, mutters and shuffles off. In the dark someone starts to giggle, and then everyone does.
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        He knocks until the whole stairwell is awake, and leaves a note about disturbing the peace of the house. The evening is over.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
The windows are blacked out and there is real coffee, bought at a price nobody mentions. memberOnes_full_name puts a record on very quietly.

In the middle of a song the sirens start.

* [Go down to the shelter with the rest of the house ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        In the cellar the evening simply goes on: the coffee in a thermos flask, the songs hummed rather than sung.
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        The air-raid warden asks everyone in the cellar for their names, and notes that memberOnes_sur_name does not live in the house.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [Stay upstairs and trust that it is a false alarm ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        It is a false alarm. Later no one will remember the song, only that for once nobody was afraid.
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        It is not a false alarm. A window bursts in the street and memberOnes_sur_name is cut by the glass.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
A Sunday afternoon among old paintings. In the hall of the modern pictures some hooks on the walls are empty; a small card says the works have been removed "for rearrangement".

memberOnes_full_name stops in front of an empty hook for a long time. A guard is watching.

* [Ask the guard where the pictures have gone ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        The old guard looks around and then whispers a name of a storeroom, and that he helped carry them there himself, and that he did not like doing it.
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        The guard's face goes stiff. "Art that the people need will be shown." He follows memberOnes_sur_name to the exit.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [Walk on to the old masters and say nothing]
    The quiet of the rooms does what it always did. On the way home the city seems a little less loud.
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
The old ballroom still has its band, and the band still plays what it likes for as long as nobody complains. memberOnes_full_name dances until the shirt sticks to the back.

Near midnight a group of storm troopers comes in and stands by the bar, watching the dancers.

* [Dance on as if they were not there ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        The band switches to a waltz, and the troopers lose interest and leave. The floor fills up again.
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        One of them asks memberOnes_sur_name's name and writes it down "for later". The fun is gone.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [Leave through the kitchen before they start asking questions ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        The cook holds the back door open without a word. The night is warm and the music follows memberOnes_sur_name down the street.
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        The back door is locked. memberOnes_sur_name has to walk past the bar after all, and feels the eyes all the way out.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
Friday night in the big café on Friedrichstraße. The foreign visitors of the Games have brought the swing back, and for a few weeks the band plays it openly. memberOnes_full_name dances as if there were no rules at all.

At a table by the wall a man in a grey suit has been watching the dancers all evening and making notes.

* [Go over, offer him a light and chat about the music ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        He turns out to be an ordinary bore, a clerk who writes down the names of the songs. Later the clarinettist presses a record into memberOnes_sur_name's hand as a present.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        He answers politely and asks for memberOnes_sur_name's name. The notebook is not about songs.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [Lose yourself in the crowd on the dance floor ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Among two hundred dancers one face is nothing. When the band stops, the clarinettist throws a record into the crowd and memberOnes_sur_name catches it.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        The man in grey has seen enough. At the door a doorman asks for identity papers.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
Four candles, a little chocolate, and a tree that is really a pine branch in a bucket. memberOnes_full_name reads a story aloud from an old book, because the radio has nothing to say that anyone wants to hear.

Outside the first sirens of the night begin.

* [Take the candles down into the cellar and celebrate there ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        The cellar is cold and crowded, but the children of the house sing with you. For one night the war is somewhere else.
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        In the crowded cellar someone asks why memberOnes_sur_name reads a book that was banned years ago.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [Stay by the candles upstairs ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        The bombers pass over another district. The candles burn down, and nobody wants to say what everyone hopes: that this is the last winter of the war.
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        The blast of a bomb in the next street blows the windows in. memberOnes_sur_name shields the candles and is hurt by the glass.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
The guns are silent. In the park, between shell craters and the stumps of trees cut for firewood, the ones who are left meet, thin and dazed.

memberOnes_full_name has brought a list of names. Some are the names of those who are not here.

* [Read the names aloud]
    One by one. After each name there is a silence, and nobody fills it. At the end someone says: we are still here. That has to be enough for a beginning.
    -> finish("SUCCESS", "rec_peace_names;")
* [Keep the list and simply sit together in the sun]
    Nobody speaks much. The sun is warm, and for the first time in twelve years nobody looks over their shoulder.
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
An evening without plans. memberOnes_full_name cooks for whoever comes by, and the talk is about anything but the group.
* [Go to bed early]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
