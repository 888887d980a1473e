// После Игр таблички возвращаются: участника-еврея не обслуживают в кафе, где группа встречалась годами.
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

Во время Игр таблички исчезли из витрин. Через две недели после церемонии закрытия они снова на месте. Официант в кафе на Ораниенштрассе, который знает memberOnes_full_name десять лет, смотрит в пол и говорит, что больше не может {memberOnes_gender == "female": её|его} обслуживать.
Группа сидит за столом и ждёт, что сделает memberOnes_sur_name.
* [Все встают и уходят вместе с memberOnes_sur_name]
    ~ outcome = 0
    Они выходят вместе. Официант не поднимает глаз. Никто в кафе не говорит ни слова — но никто и не идёт за ними.
* [Отныне встречаться в подвале]
    ~ outcome = 1
    «Там всё равно безопаснее», — говорит кто-то. memberOnes_sur_name кивает, но до конца вечера почти не произносит ни слова.
- -> END
