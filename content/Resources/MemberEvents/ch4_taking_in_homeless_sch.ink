// 大空袭过后，一户被炸得无家可归的人家站在小组里一对夫妻的门前。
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

二月三日的空袭过后，半条街都没了。第二天早上，一个女人带着两个孩子，推着一辆堆满被褥的婴儿车，站在memberOnes_full_name和memberTwos_full_name的门口。她家在克罗伊茨贝格的房子夜里烧光了。车站的收容所已经满了。
这套房子只有两个房间，小组的物资就藏在厨房的橱柜后面。
{coal > 0: 地下室里有{coal}袋煤。|地下室里一点煤也不剩了。}
* [收留他们，分享小组的食物]
    ~ outcome = 0
    孩子们睡在有炉子的厨房里。memberTwos_sur_name把传单从橱柜后面挪到了阁楼。那女人什么也不问，一个星期后，她自己也开始帮忙传递消息。
* [把能匀出来的东西给他们，送他们去收容所]
    ~ outcome = 1
    memberOnes_sur_name给了他们一个面包和救济处的地址。关上那扇门，是{memberOnes_gender == "female": 她|他}这一整个冬天做过的最难的事。
- -> END
