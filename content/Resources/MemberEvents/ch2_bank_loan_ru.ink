// Участник предлагает взять для группы банковский кредит; его придётся вернуть.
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

memberOnes_full_name работает в сберегательной кассе и уже {memberOnes_gender == "female": прикинула|прикинул} цифры на обороте конверта. «Небольшой кредит на новую швейную машинку. Никто не спросит, на что на самом деле пойдут деньги. Но вернуть их надо в течение года».
{money < 10: Касса группы почти пуста.|В кассе группы ещё {money} RM.}
* [Взять кредит]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    Наутро memberOnes_sur_name подписывает бумаги. На эти деньги покупают бумагу и краску на два месяца.
* [Отказаться: долги оставляют следы]
    ~ outcome = 1
    Конверт с расчётами отправляется в печку.
- -> END
