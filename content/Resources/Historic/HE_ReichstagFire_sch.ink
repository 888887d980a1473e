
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

九点刚过，{members_sur_name}沿着施普雷河步行回家，蒂尔加滕上空忽然映成了橙色。人们朝国王广场奔去。“国会大厦！”有人喊道，“国会大厦着火了！”
在警察的警戒线前，人群默默看着玻璃穹顶从里面透出火光。消防车、探照灯、浓烟的气味。接着，一辆挡泥板上插着小旗的汽车停下，一个穿褐衫的人已经在大声嚷嚷，好让所有人都听见：是共产党干的，这是他们起义的信号。
{political_view == "Communist": {members_sur_name}想起家里抽屉中那本党的通讯录，和上面的名字。|{members_sur_name}想起工人合唱团的朋友们，想起警察多年来为他们建的名单。}

* [留下来看着，记住车里的每一张脸]
    -> watch
* [赶去韦丁区，提醒保管小组名单的埃米尔]
    -> warn

=== watch ===
穿褐衫的人注意到{members_sur_name}没有欢呼。“喂，你。你觉得你那些朋友干得怎么样？”
* [一言不发，垂下目光，退回人群里]
    人群把{members_sur_name}围在中间。没有人跟上来。回到家，收音机里已经在说共产党的阴谋。
    -> morning
* [大声说出：现在还没有人知道火是谁放的]
    -> spoke_up

=== spoke_up ===
“现在还没有人知道这是谁干的。”{members_sur_name}说。一时间四下寂静。随后两个男人抓住{members_sur_name}的胳膊，一个本子被掏了出来，一名警察记下了姓名和住址。
“我们会来找你的，”穿褐衫的人几乎和气地说，“现在不着急了。”
~ arrested_after_scene = 1
~ reason_for_arrest = "散布有关国会纵火案的谣言"
~ heat_multiplicator = 4
-> morning

=== warn ===
埃米尔穿着背心来开门。他什么都还没听说。两人把名单一页一页塞进厨房的炉子里，四十个名字，直到只剩下灰烬。埃米尔的妻子站在窗前，数着街上的警车。
-> morning

=== morning ===
到了早上，总统签署了一项法令。言论、新闻和集会自由“在另行通知之前”一律中止。卡车驶过韦丁和新克尔恩，那些穿着拖鞋被带走的男人，这一周都没有回家。
-> END
