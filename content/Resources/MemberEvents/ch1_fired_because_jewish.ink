// After the boycott of Jewish shops, the law on the civil service and the insurance funds' ban on
// Jewish doctors in April 1933, a Jewish member loses his or her post.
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
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name arrives early and sits in the dark without switching on the lamp. The letter is short: as of the end of the month {memberOnes_gender == "female": her|his} services are no longer required. The reason is not written down. It does not need to be.
"The health insurance funds struck Doctor Blum from the practice on Schloßstraße off their list the same week," memberOnes_sur_name says. "He may still practise, but only for those who can pay him out of their own pockets. He asked me whether we know anyone. He has patients who cannot go anywhere else."
* [Share the group's money with memberOnes_sur_name]
    ~ outcome = 0
    The others put what they can into an envelope. memberOnes_sur_name takes it without looking at anyone.
* [Arrange a meeting with Doctor Blum]
    ~ outcome = 1
    ~ narrativeOutcome = "HE_JEWISH_DOCTOR"
    The doctor agrees to meet in the Botanical Garden, on a bench near the glasshouses. He brings a list of names and addresses, written very small.
- -> END
