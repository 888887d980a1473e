// Участник, которому стало страшно, больше не приходит. Группа узнаёт об этом от чужих.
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

Стул, на котором обычно сидит memberOnes_full_name, пустует. Соседка приносит записку: memberOnes_sur_name {memberOnes_gender == "female": уехала|уехал} к родственникам в деревню и просит никому не писать.
Может быть, это страх. А может быть, кто-то начал задавать вопросы. Никто в комнате не может сказать, что именно.
* [Перенести листовки и ротатор в другой подвал]
    ~ outcome = 0
    На это уходят две ночи и одолженная ручная тележка. В новом подвале сыро, зато там никто не знает memberOnes_sur_name.
* [Довериться memberOnes_sur_name и продолжать как прежде]
    ~ outcome = 1
    «Мы знаем друг друга много лет», — говорит кто-то. Остальные соглашаются, и всю эту неделю никто не спит спокойно.
- -> END
