// 1933年春天的领导人任务：从大教堂楼廊上用炸药包抛撒传单。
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

1933年春天，一个微凉的夜晚。最后一名司事锁上大教堂的侧门，没有看见memberOnes_full_name退进了一根柱子的阴影里。{memberTwos_sur_name != "": memberTwos_sur_name提着箱子，在通往楼廊的楼梯间里等着。}

箱子里装着四千份传单，一捆一捆扎好，还有一个用闹钟做的小炸药包。早上八点，它会把传单抛撒到广场上空——每逢星期天，游行的队伍就在那里集合。

楼梯走到一半，一道手电光晃了晃。守夜人巡查的时间比大家说的要早。

* [贴紧楼梯柱子后面的壁龛（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        手电的光束从一掌之外的石头上滑过。守夜人哼着小调，咳嗽了一声，继续往上爬。他的脚步声在上面渐渐远去。
        -> gallery
    - else:
        光停在了一只鞋上。“谁在那儿？”memberOnes_sur_name趁那人还没看清脸就跑了，可他看到的已经足够描述一件大衣和一顶帽子。
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [走出来，说自己是唱诗班的，在找落下的围巾（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        守夜人嘟囔着如今的年轻人总是丢三落四，甚至还举着手电，让memberOnes_sur_name装模作样地找。然后他下楼回到门口，把楼廊留给了{memberTwos_sur_name != "": 他们两个人|memberOnes_sur_name}。
        -> gallery
    - else:
        守夜人叫得出唱诗班每个人的名字。他从台阶上拿走箱子，把memberOnes_sur_name赶进了夜色里。到早上，传单就会落到警察手里。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [放弃，从后楼梯溜下去（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        后楼梯的尽头有一扇从里面就能打开的门。夜里的空气又冷又静。箱子仍藏在管风琴后面，等着另一个也许永远不会到来的夜晚。
    - else:
        在黑漆漆的后楼梯上，memberOnes_sur_name一脚踩空，重重地摔了一跤。门总算开了，街上总算没人。还没到家，脚踝就肿了起来。
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
从楼廊上往下看，城市像一张地图：河流、宫殿、广场。炸药包上的钟嘀嗒作响，响得清清楚楚。它定在八点。

现在只剩一件事要紧：怎么出去。

* [马上沿屋顶走道去工人用的梯子（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        屋顶走道被露水打得湿滑，工人梯子吱呀作响，但没有人听见。八点钟，memberOnes_sur_name站在广场的人群里，看着纸片像雪花一样飘落。
    - else:
        工人梯子最下面几级横档没有了。跳到人行道上时一阵剧痛，一辆晚班电车上的女人看见一个身影一瘸一拐地离开了大教堂。
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [躲在楼廊里，跟着早礼拜的人群离开（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS2:
        管风琴后面的夜晚又长又冷。钟声响起时，memberOnes_sur_name混在信徒中间走下楼，外面的传单已经落在人们的帽子上了。
    - else:
        炸药包响过之后，警察搜查了教堂。memberOnes_sur_name混在做礼拜的人中间出去了，但一名警官把在门口拦下的每个人的名字都记了下来。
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
    到中午，全城都在谈论从天上掉下来的纸。警察能收走多少就收走多少；剩下的在人们手里一个传一个。
- else:
    这些传单只好等另一个夜晚了。
}
-> END
