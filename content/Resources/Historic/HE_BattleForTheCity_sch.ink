
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

从星期一起，东边就雷声不断。夜里，郊区上空一闪一闪。报纸如今只剩一张纸，上面说奥得河前线依然坚守。
在水泵旁的街角，一个十五岁上下的男孩穿着过大的军装在哭。他把反坦克火箭筒扔进了运河。隔壁街上，一个士兵被吊在路灯柱上，脖子上挂着牌子：“我太懦弱，不敢保卫祖国。”
男孩望着{members_sur_name}。街那头，一支戴袖章的巡逻队正在查证件。

* [把他带进地下室，藏在煤堆后面]
    -> hide
* [扯下死去士兵身上的牌子]
    -> sign
* [快步走开]
    -> walk

=== hide ===
{members_sur_name}拽着男孩的袖子，把他拉进院门。在地下室里，他脱下军装上衣，{members_sur_name}把它深深塞进煤堆。巡逻队从楼前走了过去。后来男孩说，他叫维尔纳，母亲住在利希滕贝格。
-> after

=== sign ===
纸板发出一声干脆的撕裂声。{members_sur_name}把它扔进了水沟。有人从窗口大喊，巡逻队转过身来。一名军官跑过来，揪住{members_sur_name}的衣领，用枪托砸了一下，把名字记进本子。“以后再说，”他说，“现在没时间。但以后再说。”
~ arrested_after_scene = 1
~ injured_after_scene = 1
~ reason_for_arrest = "瓦解抵抗意志"
~ heat_multiplicator = 2
-> after

=== walk ===
{members_sur_name}头也不回地往前走。身后，巡逻队到了街角。一阵叫喊，然后什么声音也没有了。
-> after

=== after ===
这一周的最后，第一批苏军炮弹落在了市中心。人们躲进地下室，再也没有出来。
-> END
