// Задание руководителя весной 1933 года: заряд с листовками, заложенный на галерее собора.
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

Прохладная весенняя ночь 1933 года. Последний служка запирает боковую дверь собора и не замечает, как memberOnes_full_name отступает в тень колонны. {memberTwos_sur_name != "": memberTwos_sur_name ждёт с чемоданчиком на лестнице, ведущей на галерею.}

В чемоданчике лежат четыре тысячи листовок, перевязанных пачками, и небольшой заряд с будильником вместо часового механизма. В восемь утра он развеет их над площадью, где по воскресеньям собираются марширующие колонны.

На середине лестницы мелькает луч фонарика. Ночной сторож делает обход раньше, чем говорили.

* [Вжаться в нишу за опорой лестницы ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Луч фонарика скользит по камню на ладонь в стороне. Сторож что-то напевает, откашливается и поднимается дальше. Его шаги затихают наверху.
        -> gallery
    - else:
        Свет останавливается на ботинке. «Кто здесь?» memberOnes_sur_name бросается бежать, прежде чем сторож успевает разглядеть лицо, но он видел достаточно, чтобы описать пальто и шляпу.
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [Выйти и сказать, что поёшь в хоре и ищешь забытый шарф ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Сторож ворчит на молодёжь, которая вечно всё забывает, и даже светит фонариком, пока memberOnes_sur_name делает вид, что ищет. Потом он спускается к двери, и галерея остаётся {memberTwos_sur_name != "": в распоряжении их двоих|в полном распоряжении memberOnes_sur_name}.
        -> gallery
    - else:
        Сторож знает всех певчих по именам. Он забирает чемоданчик со ступеньки и выставляет memberOnes_sur_name за дверь, в ночь. К утру листовки будут в полиции.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [Бросить затею и ускользнуть по чёрной лестнице ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Чёрная лестница кончается дверью, которая открывается изнутри. Ночной воздух холоден и тих. Чемоданчик остаётся спрятанным за органом ещё на одну ночь — ту, что, может быть, так и не наступит.
    - else:
        На тёмной чёрной лестнице memberOnes_sur_name оступается и тяжело падает. Каким-то чудом дверь открывается, каким-то чудом улица пуста. Лодыжка распухает ещё по дороге домой.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
С галереи город виден как на карте: река, дворец, площадь. Часы заряда тикают так громко, что их слышно. Они поставлены на восемь.

Теперь важно одно — как отсюда выбраться.

* [Уйти сразу, по крыше к лестнице для рабочих ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Дорожка по крыше скользкая от росы, лестница для рабочих скрипит, но никто этого не слышит. В восемь memberOnes_sur_name стоит в толпе на площади и смотрит, как бумага падает, словно снег.
    - else:
        Нижних перекладин у лестницы для рабочих нет. Прыжок на мостовую отдаётся болью, и женщина в позднем трамвае видит, как от собора, прихрамывая, уходит чья-то фигура.
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [Переждать на галерее и уйти с утренней службой ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Ночь за органом долгая и холодная. Когда звонят колокола, memberOnes_sur_name спускается вместе с прихожанами, а снаружи листовки уже падают им на шляпы.
    - else:
        Когда заряд срабатывает, полиция обыскивает церковь. memberOnes_sur_name выбирается наружу вместе с прихожанами, но полицейский записывает имена всех, кого останавливает в дверях.
        ~ mission_event_2 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_3 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    К полудню весь город говорит о бумаге, упавшей с неба. Полиция собирает, что может; остальное передают из рук в руки.
- else:
    Листовкам придётся подождать другой ночи.
}
-> END
