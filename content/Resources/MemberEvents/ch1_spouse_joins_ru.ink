// Супруг участника догадался, чем заняты вечера по четвергам, и хочет участвовать.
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
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_sur_name {memberOnes_gender == "female": пришла не одна|пришёл не один}. В дверях стоит memberTwos_full_name и мнёт в руках шляпу. {memberTwos_gender == "female": «Я нашла листовки в ящике для угля, — говорит memberTwos_sur_name. — И сожгла их. А потом прочитала ту, что оставила себе. Я хочу помочь».|«Я нашёл листовки в ящике для угля, — говорит memberTwos_sur_name. — И сжёг их. А потом прочитал ту, что оставил себе. Я хочу помочь».}
memberThrees_sur_name переводит взгляд с одного на другого и ждёт, что решит группа.
* [Принять memberTwos_sur_name в группу]
    ~ outcome = 0
    memberTwos_sur_name садится в конце стола. К полуночи {memberTwos_gender == "female": она сложила двести листовок и почти ни о чём не спросила|он сложил двести листовок и почти ни о чём не спросил}.
* [Отказать: кто-то из двоих должен остаться вне опасности]
    ~ outcome = 1
    memberTwos_sur_name уходит домой {memberTwos_gender == "female": одна|один}. memberOnes_sur_name остаётся, но до конца вечера почти не говорит.
- -> END
