// Задание руководителя летом 1936 года: послание, вставленное в телевизионную картинку Игр.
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

Лето 1936 года. Игры наполнили город флагами и иностранной речью, а передвижные телестанции передают изображение со стадиона в общественные телезалы, где люди стоят в очереди, чтобы посмотреть.

На memberOnes_full_name чужая коричневая форма, чуть широковатая в плечах. Во внутреннем кармане — схема проводки фургона и стеклянный диапозитив с одной-единственной фразой: «Пока вы ликуете, наши соседи исчезают». {memberTwos_sur_name != "": memberTwos_sur_name караулит у забора.} {memberThrees_sur_name != "": memberThrees_sur_name ждёт с велосипедом на углу.}

У фургона молодой часовой проверяет каждого, кто подходит близко.

* [Пройти мимо, будто по службе, и рявкнуть приказ ({ENFORCE_CHANCE1} %)]
    {
    - ENFORCE_SUCCESS1:
        Часовой щёлкает каблуками и отводит глаза. Форма открывает двери — вот и весь секрет этой страны.
        -> inside
    - else:
        «Предъявите пропуск». Часовой слишком молод, чтобы оробеть, и слишком усерден, чтобы махнуть рукой. memberOnes_sur_name приходится уйти под его взглядом.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Угостить его сигаретами и посочувствовать: денёк-то длинный и жаркий ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Он берёт всю пачку, потом ещё одну и уходит курить за фургон, где его не видит начальство.
        -> inside
    - else:
        Часовой смотрит на пачку так, будто это ловушка. «Оставьте себе». Он что-то записывает в блокнот.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Дождаться, когда толпа хлынет вперёд, и проскользнуть за фургон ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        На стадион вбегает бегун, толпа ревёт и подаётся вперёд, и на мгновение никто вообще не смотрит на фургон.
        -> inside
    - else:
        Толпа напирает, но часовой не оборачивается. memberOnes_sur_name целый час стоит за кабельным барабаном, а удобный момент так и не наступает.
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
В фургоне жарко и пахнет нагретым металлом. Техник ушёл смотреть финал с пандуса. Два винта, один зажим — и диапозитив стоит перед объективом.

Одиннадцать секунд зрители в телезалах видят вместо стадиона фразу.

Потом снаружи раздаётся голос: «Что там с картинкой?»

* [Бежать к велосипеду на углу ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Сквозь толпу, через железнодорожный мост, в садовые участки. Когда дверь фургона открывают, форма уже лежит в садовом сарае, а memberOnes_sur_name снова {memberOnes_gender == "female": обычная зрительница|обычный зритель}.
    - else:
        Распорядитель хватает широкий рукав формы. Ткань рвётся, и memberOnes_sur_name удаётся уйти — но с окровавленной рукой и лицом, которое распорядитель запомнит.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [Остаться, открыть щиток и изобразить растерянного монтёра ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS2:
        «Контакт отошёл», — говорит memberOnes_sur_name, показывая отвёртку. Техник клянёт жару, кабели и имперскую почту и благодарит за помощь.
    - else:
        Техник находит диапозитив. Крики, погоня вдоль забора. memberOnes_sur_name удаётся скрыться, но теперь у полиции есть приметы, а форму видели все.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Газеты об этом молчат. Но в очередях у телезалов люди ещё много дней шёпотом пересказывают ту фразу.
- else:
    Игры продолжаются, и на экранах только то, что режим хочет показать миру.
}
-> END
