// In the cellar, as the front comes closer, the group talks about what comes after.
VAR member_event = ""
VAR date = ""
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

The guns can be heard from the east now, day and night. In the cellar, by a candle, memberOnes_full_name says that in a few weeks it will all be over and the workers will finally build something new. memberTwos_full_name laughs without joy. "In thirty-two your party called mine the enemy of the workers," {memberTwos_gender == "female": she|he} says, "and the brownshirts walked between us into power."
They both look at memberThrees_sur_name.
* [Agree on one thing: never again against each other]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_name writes it on the back of a ration card, and everyone signs: whatever comes, no one of us will stay silent when someone is taken away. It is not much. It is more than there was in thirty-three.
* [Let them have the old quarrel out]
    ~ outcome = 1
    They argue until the candle is burned down. In the morning memberOnes_sur_name and memberTwos_sur_name leave the cellar separately, and each of them says good morning to memberThrees_sur_name only.
- -> END
