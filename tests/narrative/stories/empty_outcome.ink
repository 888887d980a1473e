VAR narrativeOutcome = ""
VAR outcome = "three"
VAR flag = true
VAR count = 4
A line without choices.
-> END
