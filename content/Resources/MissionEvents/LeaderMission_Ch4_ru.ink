// Задание руководителя в последние месяцы войны: записать показания полицейских, вернувшихся с востока.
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

Последние месяцы войны. Бомбардировщики прилетают почти каждую ночь, а по утрам улицы пахнут мокрым пеплом.

Во флигеле во дворе, на третьем этаже, за кухонным столом сидят двое мужчин из полицейского батальона. Они были на востоке. Один из них спросил соседа, у которого есть знакомый, который знает memberOnes_full_name, — не запишет ли кто-нибудь то, что они там делали.

{memberTwos_sur_name != "": У memberTwos_sur_name с собой бумага и копирка, чтобы вышло три экземпляра.} {memberThrees_sur_name != "": memberThrees_sur_name следит за лестницей.}

Старший начинает рассказывать. Младший смотрит на дверь и говорит, что хочет уйти.

* [Спокойно объяснить ему, почему его слова важны ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_name не спорит. Говорит только одно: однажды люди скажут, что ничего этого не было, и его слова смогут этому противостоять. Молодой человек снова садится и кладёт ладони на стол.
        -> testimony
    - else:
        Молодой человек качает головой и уходит. Вскоре замолкает и старший. Всё, что есть, — две страницы, без имени, без места.
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [Встать в дверях и сказать, что он не уйдёт ({THREATEN_CHANCE1} %)]
    {
    - THREATEN_SUCCESS1:
        Он остаётся, белый как мел, и говорит. Но показания, вырванные у напуганного человека, мало чего стоят, и он отречётся от каждого слова, как только его спросят.
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        Он прорывается мимо, и на тёмной лестнице оба падают. memberOnes_sur_name поднимается с рассечённым лбом. Молодой человек исчез — и теперь он знает адрес.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
Они говорят два часа. О городке на востоке осенью 1941 года, о приказе, о еврейских семьях из этого городка, которых отвели на опушку леса и расстреляли. О том, кто отказался, а кто нет. О пьянке после.

memberOnes_sur_name пишет, пока не затупится карандаш, и расспрашивает о названиях мест, датах, офицерах. В конце оба подписывают каждый экземпляр.

Потом начинают выть сирены. Весь дом должен спуститься в подвал, и уполномоченный по дому пересчитывает, кто пришёл.

* [Унести листы в подвал, спрятав их за подкладку пальто ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Уполномоченный считает головы, а не пальто. Внизу, в мерцании свечи, пока дрожат стены, листы лежат у memberOnes_sur_name за спиной.
    - else:
        Уполномоченный желает знать, что за чужие люди в доме, и записывает имена, которые ему называют.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [Уйти через дворы, пока не начался налёт ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Улицы пусты, прожекторы шарят по облакам. Три экземпляра попадают в три разных тайника ещё до того, как падают первые бомбы.
    - else:
        Первые бомбы падают, когда memberOnes_sur_name ещё пересекает второй двор. Рядом обрушивается стена. Листы уцелели; memberOnes_sur_name откапывают из-под завала чужие люди.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Три экземпляра, три тайника: подвал, сарай на садовом участке, церковный чердак. Что бы ни случилось с группой, эти слова найдут.
- else:
    То, что видели эти люди, остаётся правдой, даже если этой ночью никто этого не записал.
}
-> END
