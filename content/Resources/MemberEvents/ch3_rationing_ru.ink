// Зима 1941 года: карточки, и участник, который не может достать лекарство для больного ребёнка.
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

Продуктовые карточки на декабрь пришли с опозданием, а норму мяса снова урезали. У memberOnes_full_name дочь с температурой, которая никак не спадает. В аптеке сказали, что без рецепта ничего не достать, а врача ещё летом призвали.
{medicine > 0: В подвале лежат лекарства, которые группа отложила для тех, кто скрывается; упаковок — {medicine}.|В подвале нет лекарств.}
* {medicine > 0} [Дать memberOnes_sur_name упаковку из запасов группы]
    ~ outcome = 0
    memberOnes_sur_name держит упаковку обеими руками, словно та может разбиться. Через три дня температура спадает.
* [Попросить медсестру, которая помогает группе]
    ~ outcome = 1
    Медсестра приходит после смены и остаётся на час. Откуда таблетки, она не говорит.
- -> END
