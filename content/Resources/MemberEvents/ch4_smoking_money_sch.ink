// 如今香烟比钱更值钱；一名成员想拿小组存的香烟去换东西。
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

现在谁也不要帝国马克了。在亚历山大广场的黑市上，一包香烟能换一个星期的面包。memberOnes_full_name找到一个人，愿意用配给卡换香烟；小组的铁盒里正好有{cigarettes}包。
* [用香烟换配给卡]
    ~ outcome = 0
    卡是真的。藏身处的两个人靠它们吃了一个月。
* [留着用来行贿]
    ~ outcome = 1
    “看守总会收香烟的。”memberOnes_sur_name说。铁盒又被放回了地板下面。
- -> END
