// 收听BBC可能被判死刑；一名成员有一台收音机。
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

战争一开始，memberOnes_full_name就把收音机藏在一条毯子底下。今晚，BBC的德语广播报道了东线的战事，还有这里的报纸永远不会登出的数字。屋里的每个人都知道偷听会受到什么惩罚。
* [把听到的记下来，传出去]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    天亮之前，笔记变成了四十张小传单，从莫阿比特到韦丁，一张张塞进了门缝。
* [听着，但谁也不告诉]
    ~ outcome = 1
    他们在黑暗中一直坐到广播结束。然后，memberOnes_sur_name又用毯子把收音机裹了起来。
- -> END
