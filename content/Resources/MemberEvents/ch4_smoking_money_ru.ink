// Сигареты теперь дороже денег; участник хочет обменять запас группы.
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

Рейхсмарки больше никому не нужны. На чёрном рынке на Александерплац за пачку сигарет можно купить хлеба на неделю. memberOnes_full_name {memberOnes_gender == "female": нашла|нашёл} человека, который меняет продуктовые карточки на сигареты, а в жестянке у группы как раз лежат сигареты — пачек: {cigarettes}.
* [Обменять сигареты на карточки]
    ~ outcome = 0
    Карточки настоящие. Целый месяц на них кормятся двое, что прячутся в укрытии.
* [Оставить их для взяток]
    ~ outcome = 1
    «Охранник сигареты всегда возьмёт», — говорит memberOnes_sur_name. Жестянка отправляется обратно под половицы.
- -> END
