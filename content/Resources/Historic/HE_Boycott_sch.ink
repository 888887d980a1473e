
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

星期六早上，{members_sur_name}出门买面包，发现城市变了样。街角考夫曼的针线杂货店门前，站着两个穿褐衫的年轻人。橱窗上斜贴着一张标语：“德国人！保卫自己！不要在犹太人那里买东西！”玻璃上还有人用黄漆画了一颗大卫星。
{is_jewish: {members_sur_name}在雷克街的犹太会堂里认识考夫曼先生。今天早上，{members_sur_name}的家人决定让孩子们待在家里。|{members_sur_name}在考夫曼先生店里买纽扣和线已经十一年了。他穿着最好的西装站在柜台后面，目视前方。}
行人放慢脚步，看一眼，又走开了。一个拎着购物袋的女人在门口犹豫，一名纠察举起相机给她拍了照。

* [像别人一样走过去]
    -> past
* [走进去，买一卷黑线]
    -> inside

=== past ===
{members_sur_name}继续往面包店走。面包吃在嘴里毫无味道。回来的路上，杂货店的橱窗一片漆黑，大白天里门就上了锁。
-> after

=== inside ===
“德国人不在这里买东西。”纠察说着，堵在门口。
* [说一句“我想在哪儿买就在哪儿买”，从他身边挤过去]
    -> pushed
* [转身离开，星期一从后院再来]
    星期一早上，{members_sur_name}敲响了后门。考夫曼先生把门开了一条缝，卖出一卷线，低声说：“谢谢您。请别再来了。这对您不安全。”
    -> after

=== pushed ===
纠察猛地推了回来。{members_sur_name}撞在门框上，一只靴子朝肋骨踢了两下，考夫曼先生才把{members_sur_name}拉进店里。他锁上门，一言不发地递来一杯水。隔着玻璃，那个纠察在本子上写着什么。
~ injured_after_scene = 1
-> after

=== after ===
晚上，收音机说这次行动进行得井然有序。一周之后，把犹太公务员赶出职位的法律出台了。
-> END
