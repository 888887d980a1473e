// 一名成员的配偶发现了小组的事，提出离婚。
VAR member_event = ""
VAR date = ""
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name在桌边坐下，连大衣都没脱。昨天晚上，memberTwos_full_name在衣柜后面发现了那些传单。没有争吵。“要么是这些东西，要么是我，”memberTwos_sur_name说，“我不想每天夜里守在窗边，等着一辆车停在楼下。”
“我理解{memberTwos_gender == "female": 她|他}，”memberOnes_sur_name说，“这才是最难受的。”
* [memberOnes_sur_name留在小组]
    ~ outcome = 0
    一个月后，律师的信来了。memberOnes_sur_name拎着一只手提箱和一箱书，搬进克罗伊茨贝格一间带家具的出租屋，下一次聚会准时到场。
* [memberOnes_sur_name暂时退出一阵]
    ~ outcome = 1
    “只到家里平静下来为止。”memberOnes_sur_name在门口说。没有人问那会是什么时候。
- -> END
