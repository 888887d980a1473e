// Участник получает повестку, и у группы есть одна ночь, чтобы решить.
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

Письмо лежит на столе между чашками: через четыре дня memberOnes_full_name {memberOnes_gender == "female": должна|должен} явиться в казармы в Шпандау. «Я не стану стрелять в людей ради них, — говорит memberOnes_sur_name. — Но если я не явлюсь, они придут за моей матерью».
* [Помочь memberOnes_sur_name исчезнуть]
    ~ outcome = 0
    В Веддинге находится комната у старушки, которая не задаёт вопросов. memberOnes_sur_name берёт другое имя и днём не выходит из дома.
* [memberOnes_sur_name уходит и пишет группе с фронта]
    ~ outcome = 1
    Первое письмо приходит в феврале. Половину вымарала цензура. Оставшейся половины хватает.
- -> END
