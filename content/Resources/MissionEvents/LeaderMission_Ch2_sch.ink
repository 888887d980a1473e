// 1936年夏天的领导人任务：把一句话塞进奥运会的电视画面。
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

1936年夏天。奥运会让城里到处是旗帜和外国口音，转播车把体育场的画面送到公共电视室，人们排着队去看。

memberOnes_full_name穿着一身借来的褐色制服，肩膀那里稍嫌宽了些。内侧口袋里放着转播车的线路图，还有一张玻璃幻灯片，上面只画了一句话：“你们欢呼的时候，我们的邻居正在消失。”{memberTwos_sur_name != "": memberTwos_sur_name在栅栏边望风。}{memberThrees_sur_name != "": memberThrees_sur_name推着自行车在街角等着。}

转播车前，一个年轻的卫兵盘查着每一个走近的人。

* [装作执行公务，大步走过去，厉声下一道命令（{ENFORCE_CHANCE1} %）]
    {
    - ENFORCE_SUCCESS1:
        卫兵一磕脚跟，把目光移开。制服能打开所有的门，这就是这个国家的全部秘密。
        -> inside
    - else:
        “请出示通行证。”卫兵太年轻，唬不住；又太认真，不肯放过。memberOnes_sur_name只好在他的注视下走开。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [递给他香烟，再聊几句这漫长炎热的一天（{BRIBE_CHANCE1} %）]
    {
    - BRIBE_SUCCESS1:
        他收下了整包烟，接着又收下一包，躲到转播车后面，在上司看不见的地方抽烟去了。
        -> inside
    - else:
        卫兵看着那包烟，好像那是个圈套。“自己留着吧。”他在本子上写了些什么。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [等人群往前涌时，溜到转播车后面（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        一名运动员跑进体育场，人群欢声雷动，往前涌去，有那么一刻，谁也没朝转播车看一眼。
        -> inside
    - else:
        人群往前挤，可卫兵始终没有转身。memberOnes_sur_name在一个电缆卷筒后面站了一个钟头，机会始终没有来。
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
车里又热又闷，一股热金属的气味。技师到坡道上看决赛去了。两颗螺丝，一个夹子，幻灯片就卡在了镜头前面。

整整十一秒，电视室里的观众看到的不是体育场，而是一句话。

接着外面有人喊：“画面怎么回事？”

* [朝街角的自行车跑去（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        穿过人群，跑过铁路桥，钻进菜园区。等到转播车的门被打开，那身制服已经躺在一间园子的小棚里，memberOnes_sur_name又成了一名普通观众。
    - else:
        一名场务揪住了制服宽大的袖子。袖子撕破了，memberOnes_sur_name逃了出去，可手上流着血，那张脸也让场务记住了。
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [留下来，打开面板，装成一个摸不着头脑的修理工（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS2:
        “接触不良。”memberOnes_sur_name亮了亮手里的螺丝刀说。技师咒骂着天热、电缆和帝国邮政，还谢了这位热心的同志。
    - else:
        技师发现了幻灯片。一阵叫喊，沿着栅栏一路追赶。memberOnes_sur_name逃掉了，可警察现在有了相貌描述，那身制服人人都看见了。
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
    报纸对此只字未提。但在电视室门前的队伍里，人们一连几天都在悄悄议论那句话。
- else:
    奥运会照常进行，画面上只有政权想让世界看到的东西。
}
-> END
