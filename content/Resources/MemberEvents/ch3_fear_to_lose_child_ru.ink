// Беременная участница боится потерять ребёнка холодной зимой.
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

В доме, где живёт memberOnes_full_name, уже неделю нет угля, и в квартире так холодно, что вода в кувшине замерзает. memberOnes_sur_name на шестом месяце, и с воскресенья у неё боли. Врач, который принимал роды у её сестры, был евреем; вот уже три года ему запрещено лечить, и никто не знает, где он теперь.
{medicine > 0: Упаковок лекарств в подвале у группы: {medicine}.|Полка в подвале, где хранились лекарства, пуста.}
* {medicine > 0} [Принести ей лекарство из подвала]
    ~ outcome = 0
    Таблетки унимают боль, а соседка одалживает второе одеяло. Впервые за неделю memberOnes_sur_name спит всю ночь.
* [До весны остальные берут на себя её задания]
    ~ outcome = 1
    memberOnes_sur_name остаётся дома у печки. Остальные приносят хлеб и новости и забирают листовки, которые понесла бы она.
- -> END
