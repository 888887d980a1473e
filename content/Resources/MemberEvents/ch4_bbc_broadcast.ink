// Listening to the BBC is punishable by death; a member has a radio.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name has kept the wireless set under a blanket since the war began. Tonight the German service of the BBC reports the fighting in the east, with numbers that the newspapers here will never print. Everybody in the room knows the penalty for listening.
* [Write down what was said and spread it]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    By dawn the notes have become forty small handbills, pushed under doors from Moabit to Wedding.
* [Listen, and tell no one]
    ~ outcome = 1
    They sit in the dark until the broadcast ends. Then memberOnes_sur_name wraps the set in the blanket again.
- -> END
