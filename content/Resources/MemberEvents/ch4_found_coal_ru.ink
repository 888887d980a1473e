// Зима 1944 года: участник нашёл уголь в подвале разбомблённого дома.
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

Дом на Скалитцерштрассе сгорел во время налёта во вторник. memberOnes_full_name {memberOnes_gender == "female": спустилась|спустился} в его подвал и {memberOnes_gender == "female": нашла|нашёл} под завалами нетронутые ящики с углём. «Никто на него не претендует. Те, кто там жил, погибли или пропали».
{coal > 0: Мешков угля у группы уже: {coal}.|Угля у группы нет совсем.}
* [Перенести его ночью для группы]
    ~ outcome = 0
    Приходится четыре раза сходить с ручной тележкой по затемнённым улицам. К утру печка в укрытии впервые за много недель тёплая.
* [Оставить его соседям, которые лишились крова]
    ~ outcome = 1
    memberOnes_sur_name пишет мелом на стене, где лежит уголь. К вечеру ящики пусты, а из окна машет ребёнок.
- -> END
