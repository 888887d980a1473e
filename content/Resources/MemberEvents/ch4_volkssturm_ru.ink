// В последнюю военную зиму участника призывают в фольксштурм.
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

На имя memberOnes_full_name пришла повестка: все мужчины от шестнадцати до шестидесяти лет должны в воскресенье явиться в школу на Хауптштрассе, на сбор народного ополчения. Там выдадут нарукавную повязку и по винтовке на каждого третьего, а потом пошлют рыть ров на окраине города.
«Я не собираюсь умирать за них в канаве в последний месяц», — говорит memberOnes_sur_name. Все в комнате знают, что военно-полевые суды делают с дезертирами. Никто этого не произносит.
* [Спрятать memberOnes_sur_name в садовом домике в Шёнеберге]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    В домике есть печка и погреб для картошки. memberOnes_sur_name перебирается туда в субботу ночью с одеялом и двумя книгами. Теперь группа носит {memberOnes_gender == "female": ей|ему} еду и ни о чём не расспрашивает соседей.
* [memberOnes_sur_name является на сбор и ждёт случая улизнуть]
    ~ outcome = 1
    В воскресенье memberOnes_sur_name идёт в школу с документами в полном порядке. До конца зимы группа больше ничего о {memberOnes_gender == "female": ней|нём} не слышит.
- -> END
