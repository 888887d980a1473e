// За прослушивание Би-би-си грозит смерть; у участника есть радиоприёмник.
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

С начала войны memberOnes_full_name держит радиоприёмник под одеялом. Сегодня вечером немецкая служба Би-би-си рассказывает о боях на востоке — с цифрами, которых здешние газеты никогда не напечатают. Все в комнате знают, чем карается прослушивание.
* [Записать услышанное и распространить]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    К рассвету записи превращаются в сорок маленьких листовок, подсунутых под двери от Моабита до Веддинга.
* [Слушать и никому не рассказывать]
    ~ outcome = 1
    Они сидят в темноте, пока не кончается передача. Потом memberOnes_sur_name снова заворачивает приёмник в одеяло.
- -> END
