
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

奥运会的最后一晚，探照灯环绕体育场，笔直地射向夜空，筑起一道高高的光墙，城里每一个院子都看得见。{members_sur_name}站在铁路上方的一座桥上望着它。
第二天早上，游客们乘火车回家了。到了中午，城市又恢复了原样，报纸上只字未提。车站旁的咖啡馆里，侍者已经在把那块搪瓷牌子重新拧回门上：“犹太人不受欢迎。”
{is_jewish: {members_sur_name}读着那块牌子，转过身去。有两个星期，人们可以坐在任何地方。|{members_sur_name}的朋友露特以前每个星期天都在这里喝咖啡。}

* [大声问侍者，好让客人们都听见：牌子为什么摘下过]
    -> ask
* [继续走，把消息带给小组]
    -> walk

=== ask ===
侍者耸了耸肩。“上面的命令，”他说，“摘两个星期，再挂回去。您要不要座位？”几个客人从蛋糕上抬起眼，又马上移开了目光。再没有人说什么。
-> after

=== walk ===
{members_sur_name}继续往前走。晚上，小组一字一句地记下来：那块牌子，日期，那家咖啡馆。总得有人记住，它多快就又挂了回去。
-> after

=== after ===
旗帜降了下来。月底，兵役延长到了两年。
-> END
