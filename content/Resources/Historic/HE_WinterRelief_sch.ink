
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

电台发出号召的第二天，街区监督员挨家挨户按响楼里的门铃。东线的士兵们在挨冻，每户人家都必须马上交出毛皮、滑雪板、毛衣和袜子。
他站在门口，拿着名单，戴着袖章，耳朵上夹着一支铅笔。“给前线的小伙子们，”他说，“只要是保暖的都行。”
{members_sur_name}想起秋天的报纸，上面说俄国的仗已经打赢了。

* [给他一件旧毛衣，然后关上门]
    -> give
* [说家里没有什么可以给的]
    -> refuse
* [问他为什么军队去俄国时连冬装都没有]
    -> ask

=== give ===
他在{members_sur_name}的名字旁边写了点什么，上了楼。隔着门，{members_sur_name}听见他对楼上的寡妇说，她亡夫的那件皮大衣正合用。
-> after

=== refuse ===
监督员越过{members_sur_name}的肩膀望进门厅，望向挂钩上的那件大衣。“什么都没有。”他慢慢重复了一遍，写了下来。他没再多说，可那一周剩下的日子里，每次在楼梯上遇见，他都热情得过分。
-> after

=== ask ===
铅笔停住了。“这话，”监督员说，“我没听见。”可他的妻子正站在下一层的楼梯平台上，她听见了。两天后，警察局来了信，要{members_sur_name}就“有损战斗意志的言论”到派出所报到。
~ arrested_after_scene = 1
~ reason_for_arrest = "关于东线战争的失败主义言论"
~ heat_multiplicator = 6
-> after

=== after ===
犹太人不许捐任何东西。到了一月，他们被勒令交出自己的毛皮和毛织品，连收据都没有。
-> END
