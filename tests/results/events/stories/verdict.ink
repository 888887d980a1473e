// Declares what a mission event exchanges and leaves it as the test sets it; one choice ends it.
VAR player_event = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberThrees_sur_name = ""
VAR FLEE_CHANCE1 = -1
VAR HIDE_CHANCE1 = -1
VAR THREATEN_CHANCE1 = -1
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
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

The night is quiet.
* [Go home]
    ~ outcome = "probe_done;"
    -> END
