// Свободные вечера и выходные группы, по сцене на каждое действие отдыха; риск невелик и ложится только на первого участника.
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

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
День рождения в задней комнате: торт, в котором маловато сахара, бутылка шнапса, гармонь, которая знает четыре песни. memberOnes_full_name впервые за несколько недель смеётся.

Около одиннадцати в дверь стучат. Это дворник, который с марта носит на пиджаке партийный значок.

* [Открыть и пригласить его на рюмку ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Он выпивает две рюмки, фальшиво подпевает и уходит спать довольный. Сосед, который с тобой выпивал, на тебя не донесёт.
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        Он пьёт и оглядывается: на книги на полке, на лица. На следующий день он спрашивает у хозяйки дома, что это были за люди.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [Погасить свет и затаиться, пока он не уйдёт ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Он стучит ещё раз, что-то бормочет и, шаркая, уходит. В темноте кто-то начинает хихикать, а потом смеются уже все.
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        Он стучит, пока не просыпается вся лестница, и оставляет записку о нарушении покоя в доме. Вечер окончен.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
Окна затемнены, и есть настоящий кофе, купленный по цене, о которой никто не говорит. memberOnes_full_name совсем тихо ставит пластинку.

Посреди песни начинают выть сирены.

* [Спуститься в убежище вместе со всем домом ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        В подвале вечер просто продолжается: кофе в термосе, песни не поют, а напевают.
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        Дежурный по противовоздушной обороне спрашивает у всех в подвале имена и отмечает, что memberOnes_sur_name в этом доме не живёт.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [Остаться наверху в надежде, что тревога ложная ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Тревога ложная. Потом никто не вспомнит песню — только то, что хоть раз никому не было страшно.
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        Тревога не ложная. На улице вылетает окно, и осколки стекла ранят memberOnes_sur_name.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
Воскресный день среди старых картин. В зале современной живописи на стенах пустуют несколько крючков; маленькая табличка сообщает, что работы сняты «в связи с перевеской экспозиции».

memberOnes_full_name долго стоит перед пустым крючком. Смотритель не спускает глаз.

* [Спросить смотрителя, куда делись картины ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Старый смотритель оглядывается и шёпотом называет какое-то хранилище, а потом добавляет, что сам помогал их туда носить и что ему это было не по душе.
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        Лицо смотрителя каменеет. «Искусство, которое нужно народу, будет показано». Он провожает memberOnes_sur_name до самого выхода.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [Пройти дальше, к старым мастерам, и ничего не говорить]
    Тишина залов делает то, что делала всегда. По дороге домой город кажется чуть тише.
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
В старом танцзале всё ещё играет свой оркестр, и оркестр всё ещё играет что хочет — пока никто не жалуется. memberOnes_full_name танцует, пока рубашка не прилипает к спине.

Около полуночи входит компания штурмовиков; они встают у стойки и разглядывают танцующих.

* [Танцевать дальше, будто их здесь нет ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Оркестр переходит на вальс, штурмовикам становится скучно, и они уходят. Танцпол снова заполняется.
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        Один из них спрашивает, как зовут memberOnes_sur_name, и записывает имя — «на потом». Веселье кончилось.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [Уйти через кухню, пока не начались расспросы ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Повар молча придерживает заднюю дверь. Ночь тёплая, и музыка провожает memberOnes_sur_name по улице.
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        Задняя дверь заперта. memberOnes_sur_name всё-таки приходится пройти мимо стойки, и до самого выхода {memberOnes_gender == "female": она|он} чувствует на себе взгляды.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
Пятничный вечер в большом кафе на Фридрихштрассе. Иностранные гости Игр вернули свинг, и вот уже несколько недель оркестр играет его открыто. memberOnes_full_name танцует так, будто никаких правил нет вовсе.

За столиком у стены мужчина в сером костюме весь вечер наблюдает за танцующими и что-то записывает.

* [Подойти, дать ему прикурить и поговорить о музыке ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Он оказывается обычным занудой, конторщиком, который записывает названия песен. Позже кларнетист дарит memberOnes_sur_name пластинку.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        Он вежливо отвечает и в свою очередь спрашивает, как зовут memberOnes_sur_name. Блокнот вовсе не о песнях.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [Затеряться в толпе на танцполе ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Среди двухсот танцующих одно лицо ничего не значит. Когда оркестр смолкает, кларнетист бросает в толпу пластинку, и memberOnes_sur_name её ловит.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        Человек в сером увидел достаточно. У дверей швейцар требует документы.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
Четыре свечи, немного шоколада и ёлка, которая на самом деле — сосновая ветка в ведре. memberOnes_full_name читает вслух рассказ из старой книги, потому что радио не может сказать ничего, что кому-нибудь хотелось бы услышать.

За окном начинают выть первые в эту ночь сирены.

* [Унести свечи в подвал и праздновать там ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        В подвале холодно и тесно, но дети из дома поют вместе со всеми. На одну ночь война уходит куда-то в другое место.
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        В тесном подвале кто-то спрашивает, почему memberOnes_sur_name читает книгу, запрещённую много лет назад.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [Остаться наверху, при свечах ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Бомбардировщики проходят над другим районом. Свечи догорают, и никто не решается сказать вслух то, на что надеются все: что это последняя военная зима.
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        Взрывной волной от бомбы на соседней улице выбивает окна. memberOnes_sur_name заслоняет собой свечи, и осколки стекла ранят {memberOnes_gender == "female": её|его}.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
Пушки молчат. В парке, среди воронок и пней от деревьев, срубленных на дрова, встречаются те, кто остался, — исхудавшие, оглушённые.

memberOnes_full_name {memberOnes_gender == "female": принесла|принёс} список имён. Некоторые из них — имена тех, кого здесь нет.

* [Прочитать имена вслух]
    Одно за другим. После каждого имени наступает тишина, и никто её не нарушает. В конце кто-то говорит: мы ещё здесь. Для начала этого должно хватить.
    -> finish("SUCCESS", "rec_peace_names;")
* [Оставить список при себе и просто посидеть вместе на солнце]
    Говорят мало. Солнце греет, и впервые за двенадцать лет никто не оглядывается через плечо.
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
Вечер без планов. memberOnes_full_name готовит для всех, кто заглянет, и разговор идёт о чём угодно, только не о группе.
* [Лечь спать пораньше]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
