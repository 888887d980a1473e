// Помолвленный участник хочет жениться, и группа гадает, что свадьба значит для всех.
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

memberOnes_full_name кладёт на стол отпечатанную карточку: регистрация брака в Нойкёльне, потом скромное застолье в задней комнате пивной. «Приглашены все. Все до одного, я серьёзно».
Кто-то спрашивает, знают ли остальные гости, чем занимается группа. memberOnes_sur_name долго смотрит на карточку.
* [Пойти и оставить политику за дверью]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    Вечер удался. Несколько часов никто не шепчется, а гармонист знает все старые песни.
* [Посоветовать тихую свадьбу без группы]
    ~ outcome = 1
    «Значит, {memberOnes_gender == "female": выйду замуж|женюсь} без вас», — говорит memberOnes_sur_name. Когда все расходятся, карточка так и остаётся лежать на столе.
- -> END
