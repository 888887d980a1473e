// Участника просят достать справку от врача, которая избавит юношу от армии.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name знает врача в Пренцлауэр-Берге, который выписывает справки: слабое сердце, повреждённое лёгкое. «Он делает это за деньги, но делает хорошо. Парня с нашей улицы призвали. Его мать пришла ко мне в слезах».
* [Заплатить врачу из денег группы]
    ~ outcome = 0
    Через неделю справка лежит на столе, с тремя печатями. Призывная комиссия отправляет парня домой.
* [Слишком опасно: за врачом могут следить]
    ~ outcome = 1
    memberOnes_sur_name идёт сказать об этом матери. На следующую встречу {memberOnes_gender == "female": она|он} не приходит.
- -> END
