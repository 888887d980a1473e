// Бывшего участника видели выходящим из полицейского управления.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Во вторник на углу Александерплац memberTwos_full_name {memberTwos_gender == "female": заметила|заметил}, как из здания полицейского управления выходит memberOnes_full_name, {memberOnes_gender == "female": которая ушла|который ушёл} из группы, — в низко надвинутой шляпе. А сегодня memberOnes_sur_name стоит у дверей квартиры и просит поговорить со всеми.
{memberOnes_gender == "female": «Меня продержали там шесть часов, — говорит memberOnes_sur_name. — Показывали фотографии. Я сказала, что никого не знаю. Я пришла предупредить вас, а не просить о чём-то».|«Меня продержали там шесть часов, — говорит memberOnes_sur_name. — Показывали фотографии. Я сказал, что никого не знаю. Я пришёл предупредить вас, а не просить о чём-то».}
* [Выслушать memberOnes_sur_name и принять {memberOnes_gender == "female": её|его} обратно]
    ~ outcome = 0
    Они говорят до самого затемнения. memberOnes_sur_name описывает каждое лицо с фотографий, которое {memberOnes_gender == "female": запомнила|запомнил}. К концу ночи группа решает снова {memberOnes_gender == "female": ей|ему} доверять — и быть осторожнее ради всех.
* [Поблагодарить {memberOnes_gender == "female": её|его} и порвать все связи]
    ~ outcome = 1
    memberOnes_sur_name уходит, не возражая. Группа отказывается от связного в Кройцберге, о котором {memberOnes_gender == "female": она знала|он знал}. memberTwos_sur_name смотрит в окно, пока улица не пустеет.
- -> END
