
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

整座城市挂满了旗帜。沿着向西的大道，人们站了二十排，等着看车队开往新建的体育场。来自世界各国的游客拿着相机和导游手册走过，橱窗里琳琅满目。
{members_sur_name}注意到少了些什么。街角那份煽动仇恨的报纸的展示橱窗不见了。咖啡馆和游泳池门口“犹太人不受欢迎”的牌子被拆了下来，只拆两个星期。那些在通往马灿的路边扎营的家庭，则被赶进了污水田旁边的铁丝网里。
{members_sur_name}身边站着一个外国青年，腋下夹着一份英文报纸。他微笑着，指向飘在体育场上空的飞艇。

* [低声告诉他，这些旗帜遮住了什么]
    -> tell
* [回他一个微笑，什么也不说]
    -> silent

=== tell ===
{propaganda >= 5:
    {members_sur_name}说得又轻又清楚：马灿的营地，地下室里等着重新挂出来的牌子，那些被送进哥伦比亚楼、回来后再也不说话的朋友。青年不再微笑。他在报纸的页边写下几个字，把那一条撕了下来。“回国后我会讲出来。”他说。
    -> after
- else:
    {members_sur_name}刚开口，那青年却听不懂德语，又大声问了一遍。一个穿浅色夏装的男人在他们身后已经站了好一会儿。这时他走上前来，亮出证件，要看{members_sur_name}的证件。
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "向外国人散布暴行谣言"
    ~ heat_multiplicator = 5
    -> after
}

=== silent ===
{members_sur_name}回以微笑。乐队奏乐，飞艇转向东方，人群的欢呼像波浪一样沿着大道滚滚而去。对游客来说，这将是美好的两个星期。
-> after

=== after ===
晚上，收音机里说着一个和平、开放的德国。外国的报纸也会这样写。
-> END
