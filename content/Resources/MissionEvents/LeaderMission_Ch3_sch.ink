// 1941至1942年冬天的领导人任务：护送一个犹太家庭乘休假军列南下。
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

从十月起，火车从格鲁内瓦尔德车站开出，被押上车的人再也没有回来。犹太人已经根本不准离开这个国家了。

莱温太太和她的两个孩子带着伪造的证件，证件上说他们是一位国防军军官的家属，要南下去博登湖附近投奔亲戚。证件做得很好，但经不起第二次细看。

memberOnes_full_name穿着一身休假下士的灰色军装，替他们提着手提箱。{memberTwos_sur_name != "": memberTwos_sur_name坐在隔两个包厢的地方，必要时好制造一场混乱。}休假军列上挤满了士兵、烟雾和有气无力的玩笑。

过了莱比锡，包厢的门开了。宪兵查证件。

* [递上证件，聊聊前线（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        那名军士的兄弟恰好就在memberOnes_sur_name假称所属的那个师里。他们聊起严寒、泥泞和伙食，他看都没看就在证件上盖了章。
        -> south
    - else:
        军士把证件看了两遍。“到下一站再核实。”没等回电到来，memberOnes_sur_name就带着这家人在霍夫下了车。他们还得在柏林再躲一阵子。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [往旅行命令里夹一张钞票（{BRIBE_CHANCE1} %）]
    {
    - BRIBE_SUCCESS1:
        钞票不见了，图章落了下来，军士还祝这位太太假期愉快。
        -> south
    - else:
        军士把钱推了回来。“算你走运，我今天心情好，下士。”他扣下了旅行命令；到了下一站，这家人哆哆嗦嗦地跟着memberOnes_sur_name下了车。那张命令上的名字，现在装在一个宪兵的口袋里。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [发出信号制造混乱，把这家人带到餐车去（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        不知哪里一扇窗户被砸碎了，士兵们大喊大叫。巡逻队朝另一头跑去。等他们回来，这家人已经坐在餐车里的军官太太们中间，再没有人过问。
        -> south
    - else:
        混乱来得太晚了。巡逻队发现包厢里没人，却找到了那只姓名缩写对不上的手提箱。到了下一站，所有人都被叫下车；memberOnes_sur_name和这家人混进站台上的人群，不见了踪影。
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
灰蒙蒙的早晨，火车停在湖边的一座小镇。最后一段路要在夜里步行，穿过田野，蹚过一条作为边界的小溪。一个当地的向导答应在一座谷仓旁等着。

向导不在。远处，边境巡逻队的灯光正沿着铁丝网移动。

* [趁灯光还没转回来，马上带他们过去（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        溪水很浅，冰冷刺骨。到了对岸，孩子们一直不敢出声，直到一个瑞士农民打开了门。天亮前，memberOnes_sur_name独自往回走。
    - else:
        一家人过去了，可巡逻队听到了蹚水的声音。memberOnes_sur_name把灯光引向自己，跑过冻硬的田地，一头撞在一根篱笆桩上。
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [在谷仓里等巡逻队过去（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS2:
        他们趴在干草里，两个孩子裹在同一件大衣里，听着狗从旁边经过。天亮前一个小时，向导终究还是来了，把他们接了过去。
    - else:
        狗在谷仓前停住了。一家人摸黑朝小溪跑去，过去了；memberOnes_sur_name被灯光照到了一瞬间，在边防兵的喊声中穿过树林逃走了。
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    三个星期后，从瑞士寄来一张明信片。上面是一片湖，还有两个字：平安。
- else:
    证件在炉子里烧掉了。得另找一条南下的路，而时间一周比一周少。
}
-> END
