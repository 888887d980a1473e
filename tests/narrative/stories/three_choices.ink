VAR narrativeOutcome = ""
VAR outcome = -1
VAR memberOnes_sur_name = ""
The rain had not stopped since the morning, and memberOnes_sur_name kept watch at the window of the back room. Down in the courtyard a door closed, and for a while nothing else moved. #sf0
* [Open the door]
  ~ outcome = 0
  ~ narrativeOutcome = "NONE"
  It was only the neighbour, asking for matches.
* [memberOnes_sur_name waits]
  ~ outcome = 1
  ~ narrativeOutcome = "CONFRONT_SNITCH"
  Nobody knocked again.
* [Leave by the yard]
  ~ outcome = 2
  ~ narrativeOutcome = "NOT_A_KEY"
  The yard was empty.
- -> END
