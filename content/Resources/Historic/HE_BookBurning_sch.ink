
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

歌剧院广场上下着雨。歌剧院和大学之间，一堆木梁搭成的柴堆正在燃烧，学生们举着火把排成长队走来，身后跟着满载图书馆和书店书籍的卡车。
每一抱书在扔进火里之前都要被宣读一遍。“反对颓废和道德堕落！”一个名字，一个学生便把书扔进火中。“反对歪曲我们的历史！”又一个名字。人群欢呼。有人在为新闻片拍下这一切。
{members_sur_name}站在广场边上，紧挨着最后一辆卡车。车厢的挡板上放着一本诗集，是{members_sur_name}上学时读过的。

* [从挡板上拿起那本书，藏进大衣里]
    -> take
* [看到最后，把这一切记住]
    -> watch

=== take ===
{conspiracy >= 5:
    {members_sur_name}等到下一个名字被喊出、所有人都转头望向火堆的时候。书滑进了大衣里。没有人看见。回到家，它被藏进窗下那块松动的木板后面。
    -> after
- else:
    {members_sur_name}刚伸手去拿书，一个学生正好从卡车上跳下来。“小偷！”他喊道，“这人在偷那些脏东西！”几只手揪住{members_sur_name}的衣领，一名警察记下姓名和住址，拿走了那本书，书随即落进了火里。
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "盗窃被没收的书籍"
    ~ heat_multiplicator = 3
    -> after
}

=== watch ===
{members_sur_name}一直待到午夜，宣传部长在讲台上宣告一个时代的终结。雨浇不灭那堆火。到了早上，广场上只剩一片冒着烟的黑色灰烬和湿透的纸。
-> after

=== after ===
第二周，书店把被禁的名字藏到柜台下，或者塞进炉子。报纸上的名单一天比一天长。
-> END
