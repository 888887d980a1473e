// 战争最后几个月的领导人任务：记下从东方回来的警察的证词。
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

战争的最后几个月。轰炸机几乎每夜都来，早上街道上弥漫着湿灰的气味。

在一栋后院楼的三层，两个警察营的男人坐在厨房的桌边。他们到过东方。其中一人托一个邻居打听过——那邻居认识某个人，那人又认识memberOnes_full_name——有没有人愿意把他们在那边做过的事记下来。

{memberTwos_sur_name != "": memberTwos_sur_name带来了纸和复写纸，好留下三份。}{memberThrees_sur_name != "": memberThrees_sur_name守着楼梯间。}

年长的那个开始讲。年轻的那个望着门，说他想走。

* [平静地告诉他，他的话为什么重要（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_name没有争辩，只说了一句：总有一天，人们会说这一切从未发生过，而他的话可以站出来反驳。年轻人又坐了下来，双手平放在桌上。
        -> testimony
    - else:
        年轻人摇摇头走了。没过多久，年长的那个也沉默了。最后只有两页纸，没有名字，没有地点。
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [堵住门口，告诉他不准走（{THREATEN_CHANCE1} %）]
    {
    - THREATEN_SUCCESS1:
        他留了下来，脸色煞白，开口讲了。可从一个吓坏了的人嘴里逼出来的证词没有多少分量，一旦有人问起，他会把每一个字都否认掉。
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        他硬挤了过去，两人在黑暗的楼梯上一起摔倒。memberOnes_sur_name爬起来时额头破了。年轻人跑了，而现在他知道这个地址了。
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
他们讲了两个钟头。讲1941年秋天东方的一座小城，讲那道命令，讲城里的犹太家庭被带到一片树林的边上枪杀。讲谁拒绝了，谁没有。讲事后的酗酒。

memberOnes_sur_name一直写到铅笔都钝了，追问地名、日期和军官的名字。最后，两个人在每一份上都签了名。

这时警报响了。全楼的人都得下到地下室去，街区督导员清点着来了哪些人。

* [把稿纸藏在大衣衬里，带进地下室（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS2:
        街区督导员数的是人头，不是大衣。在地下室摇曳的烛光里，墙壁震颤着，稿纸紧贴在memberOnes_sur_name的背上。
    - else:
        街区督导员想知道楼里这些陌生人是谁，把他们报的名字都记了下来。
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [趁空袭开始前穿过一个个后院离开（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        街上空无一人，探照灯的光柱在云层间扫过。第一批炸弹落下之前，三份记录已经送到了三个不同的藏匿处。
    - else:
        第一批炸弹落下时，memberOnes_sur_name还在穿过第二个院子。附近一堵墙塌了下来。稿纸保住了；memberOnes_sur_name被素不相识的人从瓦砾里挖了出来。
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    三份记录，三个藏匿处：一个地下室，一间菜园小屋，一座教堂的阁楼。无论小组遭遇什么，这些话总会被人找到。
- else:
    那些人看到的事依然是真的，即使今晚没有被记下来。
}
-> END
