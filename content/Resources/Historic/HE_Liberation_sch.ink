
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

四下寂静。好几天了，没有炮声，没有警报，没有飞机。人们从地下室里走出来，满身灰尘，在阳光下眯着眼睛；还立着的房子窗口挂出了白床单。
苏联士兵在水泵旁架起了野战炊事车。一位老妇人排队领汤，身旁的士兵看上去比她的孙子大不了多少。随军而来的人并非个个都是解放者，夜里，女人们仍然躲在阁楼上。但杀戮停止了。
{members_sur_name}还活着。这些年里说过“不”的人，很多已经不在了。

* [去小组从前聚会的地方]
    -> meet
* [去车站，等那些被带走的人]
    -> wait

=== meet ===
房子只剩下一个空壳。在院子的砖块之间，{members_sur_name}找到了那个旧印刷框，已经弯曲烧焦。有人用粉笔在墙上写了俄文字母，说明地下室已经搜查过。
{members_sur_name}在台阶上坐下，十二年来第一次，把那些名字大声念了出来。
-> after

=== wait ===
车站的一块木板上贴满了纸条：名字、地址、“谁知道……的消息？”{members_sur_name}也钉上一张纸条，写着被带走的人的名字，和能找到自己的地址。
接下来的几个星期里，有几个人从集中营回来了，瘦得像木棍。大多数人没有回来。
-> after

=== after ===
城市成了一片废墟，忍饥挨饿，落在胜利者手中。但它摆脱了那些统治它的人。往后的一切，要由活下来的人去重建。
-> END
