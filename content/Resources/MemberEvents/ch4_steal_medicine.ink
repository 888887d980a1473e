// An injured member's wound has become inflamed and the group needs medicine.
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

The wound that memberOnes_full_name brought home has become inflamed, and {memberOnes_gender == "female": she|he} has been lying on the sofa for four days with a fever that does not break. The pharmacies have nothing, and a doctor would ask for papers. memberTwos_full_name knows a nurse at the auxiliary hospital in the school on Belziger Straße: the medicine cupboard there is locked, but the key hangs in the office.
{cigarettes >= 2: The group has {cigarettes} packs of cigarettes, the only money that still counts.|The group has no cigarettes to trade.}
* [memberTwos_sur_name goes to the hospital at night]
    ~ outcome = 0
    memberTwos_sur_name puts on a clean apron and a scarf and leaves after the sirens have stopped.
* {cigarettes >= 2} [Trade cigarettes for tablets on the black market]
    ~ outcome = 1
    At the Kaiser-Wilhelm memorial church a man with a suitcase takes two packs and hands over a paper twist of tablets. By Thursday the fever is down and memberOnes_sur_name is asking for the news.
* [Wait, and keep {memberOnes_gender == "female": her|him} warm]
    ~ outcome = 2
    They take turns at the sofa through the night. The fever stays, and so does the fear.
- -> END
