// Задание руководителя зимой 1941/42 года: проводить еврейскую семью на юг отпускным поездом.
VAR player_event = ""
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
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

С октября с вокзала Грюневальд уходят поезда, и люди, которых в них увозят, не возвращаются. Евреям больше вообще не разрешено покидать страну.

У фрау Левин и двух её детей поддельные документы: по ним они — семья офицера вермахта и едут на юг, к родственникам у Боденского озера. Документы хорошие. Второго взгляда они не выдержат.

На memberOnes_full_name серая форма ефрейтора-отпускника, в руках — их чемодан. {memberTwos_sur_name != "": memberTwos_sur_name сидит через два купе — на случай, если понадобится отвлечь внимание.} Отпускной поезд полон солдат, дыма и усталых шуток.

За Лейпцигом дверь купе открывается. Полевая жандармерия, проверка документов.

* [Отдать документы и поболтать о фронте ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        У фельдфебеля брат в той самой дивизии, в которой якобы служит memberOnes_sur_name. Они говорят о морозе, грязи и кормёжке, и он ставит штамп, не читая.
        -> south
    - else:
        Фельдфебель дважды перечитывает документы. «Проверим на следующей станции». Ещё до ответной телеграммы memberOnes_sur_name сходит с семьёй с поезда в Хофе. Им придётся ещё какое-то время прятаться в Берлине.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Вложить банкноту в отпускное предписание ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Банкнота исчезает, штамп опускается, и фельдфебель желает даме приятного отдыха.
        -> south
    - else:
        Фельдфебель отодвигает деньги. «Вам повезло, что я сегодня в духе, ефрейтор». Предписание он оставляет у себя, и на следующей станции семья, дрожа, сходит с поезда вместе с memberOnes_sur_name. Имя из этого предписания теперь лежит в кармане у жандарма.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Подать знак, чтобы отвлекли внимание, и увести семью в вагон-ресторан ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Где-то разбивается окно, кричат солдаты. Патруль бежит в другую сторону. Когда он возвращается, семья уже сидит в вагоне-ресторане среди офицерских жён, и больше никто ни о чём не спрашивает.
        -> south
    - else:
        Отвлечь внимание не успевают. Патруль находит купе пустым, но чемодан с чужими инициалами — на месте. На следующей станции всем велят выйти; memberOnes_sur_name и семья теряются в толпе на перроне.
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
Серым утром поезд останавливается в маленьком городке у озера. Последний отрезок пути — пешком, ночью, через поля и ручей, по которому проходит граница. Местный проводник обещал ждать у сарая.

Проводника нет. Вместо него вдалеке вдоль ограды движется фонарь пограничного патруля.

* [Сразу вести их через ручей, пока свет не вернулся ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Ручей ледяной и мелкий. На том берегу дети не решаются заговорить, пока швейцарский крестьянин не открывает им дверь. Ещё до рассвета memberOnes_sur_name {memberOnes_gender == "female": одна|один} поворачивает назад.
    - else:
        Семья переходит ручей, но патруль слышит плеск. memberOnes_sur_name уводит луч за собой, бежит через мёрзлое поле и налетает на столб ограды.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [Переждать в сарае, пока патруль не пройдёт ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Они лежат в сене, дети закутаны в одно пальто, и слушают, как мимо проходят собаки. За час до рассвета проводник всё-таки приходит и переводит их.
    - else:
        Собаки останавливаются у сарая. Семья в темноте бежит к ручью и успевает перейти; memberOnes_sur_name на миг попадает в луч фонаря и уходит лесом под крик пограничника за спиной.
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Через три недели из Швейцарии приходит открытка. На ней озеро и два слова: все целы.
- else:
    Документы сжигают в печке. Нужно искать новый путь на юг, а времени с каждой неделей всё меньше.
}
-> END
