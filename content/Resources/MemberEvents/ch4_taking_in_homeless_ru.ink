// После большого налёта семья погорельцев стоит у дверей супружеской пары из группы.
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

После налёта третьего февраля от улицы осталась половина. Наутро у дверей memberOnes_full_name и memberTwos_full_name стоит женщина с двумя детьми и детской коляской, доверху набитой постелью. Их дом в Кройцберге ночью сгорел. Пункт для погорельцев на вокзале переполнен.
В квартире две комнаты, а за кухонным шкафом хранятся запасы группы.
{coal > 0: Мешков угля в подвале: {coal}.|Угля в подвале не осталось.}
* [Приютить их и поделиться едой группы]
    ~ outcome = 0
    Дети спят на кухне, где печка. memberTwos_sur_name переносит листовки из-за шкафа на чердак. Женщина ни о чём не спрашивает, а через неделю сама начинает носить записки.
* [Отправить их на пункт, дав с собой, что можно]
    ~ outcome = 1
    memberOnes_sur_name даёт им буханку хлеба и адрес конторы помощи пострадавшим. Закрыть за ними дверь — самое трудное, что {memberOnes_gender == "female": ей|ему} пришлось сделать за всю зиму.
- -> END
