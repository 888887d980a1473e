// 1944年冬：一名成员在一座被炸毁的房子的地下室里发现了煤。
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

斯卡利策街的那栋房子在星期二的空袭中烧毁了。memberOnes_full_name下到它的地下室，发现瓦砾底下的煤箱完好无损。“没人来认领。住在那里的人不是死了，就是走了。”
{coal > 0: 小组已经有{coal}袋煤了。|小组一点煤也没有。}
* [夜里去给小组运回来]
    ~ outcome = 0
    在灯火管制的黑暗里，推着手推车跑了四趟。到早上，藏身处的炉子几个星期以来头一回热了。
* [留给那些失去家园的邻居]
    ~ outcome = 1
    memberOnes_sur_name用粉笔在墙上写明煤在哪里。到了傍晚，煤箱空了，一个孩子在窗口朝这边挥手。
- -> END
