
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

上午十一点，警报响了。{members_sur_name}正在去弗里德里希大街的路上，跟着所有人一起冲进一栋大办公楼的地下室。长椅上坐着四十个人，一桶沙子，一个拿手电筒的防空管理员。
门口站着一个穿单薄大衣的女人，衣服上缝着一块布标：一个从东方抓来的强制劳工。管理员挡住她的路。“这里不行。你们那种人去壕沟。”

* [站起来，让他放她进来]
    -> speak
* [像别人一样移开目光]
    -> silent

=== speak ===
“还有地方。”{members_sur_name}说着，在长椅上挪出一个空位。一时间谁也没动。接着第一批炸弹落下，近在咫尺，管理员为了省去争吵，让到了一边。可他盯着{members_sur_name}的脸看了很久，警报解除后，要了姓名和住址。
~ arrested_after_scene = 1
~ reason_for_arrest = "违抗防空管理员的命令"
~ heat_multiplicator = 3
-> raid

=== silent ===
门关上了。第一批炸弹落下，近在咫尺。灯灭了，灰尘从天花板上簌簌落下，有人开始大声祈祷。
-> raid

=== raid ===
一个小时后，轰鸣停了。地面上，整条街都在燃烧。对面一栋房子塌进了自己的地下室，废墟下传来呼救声。
* [爬上废墟去挖]
    {members_sur_name}和陌生人、休假的士兵一起徒手挖掘。他们把一个男孩和他的祖母活着救了出来。这时一根横梁滑落，一样沉重的东西砸在{members_sur_name}的肩上。
    ~ injured_after_scene = 1
    -> after
* [趁大火还没蔓延，赶紧回家]
    {members_sur_name}用手帕捂着嘴，穿过浓烟，经过燃烧的电车，走回了家。
    -> after

=== after ===
市中心烧了好几天。没有人说得清，那天上午有多少人死在倒塌的房屋下。晚上，收音机里讲着恐怖轰炸和最后的胜利。
-> END
