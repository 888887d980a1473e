// Рана участника воспалилась, и группе нужны лекарства.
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

Рана, с которой memberOnes_full_name {memberOnes_gender == "female": вернулась|вернулся} домой, воспалилась, и вот уже четыре дня {memberOnes_gender == "female": она лежит|он лежит} на диване с жаром, который никак не спадает. В аптеках ничего нет, а врач потребует документы. memberTwos_full_name знает медсестру во вспомогательном госпитале, устроенном в школе на Бельцигер-штрассе: шкаф с лекарствами там заперт, но ключ висит в конторе.
{cigarettes >= 2: У группы есть сигареты — единственные деньги, которые ещё чего-то стоят; пачек: {cigarettes}.|Сигарет на обмен у группы нет.}
* [memberTwos_sur_name идёт ночью в госпиталь]
    ~ outcome = 0
    memberTwos_sur_name надевает чистый фартук, повязывает косынку и уходит, когда смолкают сирены.
* {cigarettes >= 2} [Выменять сигареты на таблетки на чёрном рынке]
    ~ outcome = 1
    У Мемориальной церкви кайзера Вильгельма человек с чемоданом берёт две пачки и отдаёт бумажный кулёк с таблетками. К четвергу жар спадает, и memberOnes_sur_name уже расспрашивает о новостях.
* [Ждать и держать {memberOnes_gender == "female": её|его} в тепле]
    ~ outcome = 2
    Всю ночь они по очереди дежурят у дивана. Жар не проходит, и страх тоже.
- -> END
