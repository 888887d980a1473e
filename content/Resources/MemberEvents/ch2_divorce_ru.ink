// Супруг участника узнал о группе и требует развода.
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
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name садится за стол, не снимая пальто. Вчера вечером memberTwos_full_name {memberTwos_gender == "female": нашла|нашёл} листовки за шкафом. Крика не было. «Или это, или я, — {memberTwos_gender == "female": сказала|сказал} memberTwos_sur_name. — Я не стану каждую ночь стоять у окна и ждать, что у дома остановится машина».
«Я {memberTwos_gender == "female": её|его} понимаю, — говорит memberOnes_sur_name. — Это хуже всего».
* [memberOnes_sur_name остаётся в группе]
    ~ outcome = 0
    Через месяц приходит письмо от адвоката. memberOnes_sur_name с чемоданом и коробкой книг переезжает в меблированную комнату в Кройцберге — и на следующую встречу приходит вовремя.
* [memberOnes_sur_name на время отходит от дел]
    ~ outcome = 1
    «Только пока дома всё не уляжется», — говорит memberOnes_sur_name в дверях. Никто не спрашивает, когда это будет.
- -> END
