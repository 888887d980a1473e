// 一名受伤成员的伤口发炎了，小组需要药。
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

memberOnes_full_name带回家的伤口发炎了，{memberOnes_gender == "female": 她|他}已经在沙发上躺了四天，高烧一直不退。药房里什么也没有，找医生又会被要证件。memberTwos_full_name认识贝尔齐格街那所学校里临时医院的一个护士：那里的药柜锁着，但钥匙挂在办公室里。
{cigarettes >= 2: 小组有{cigarettes}包香烟，这是如今唯一还算数的钱。|小组没有可以拿去换的香烟。}
* [memberTwos_sur_name夜里去医院]
    ~ outcome = 0
    memberTwos_sur_name系上一条干净的围裙，包上头巾，等警报声一停就出了门。
* {cigarettes >= 2} [在黑市上用香烟换药片]
    ~ outcome = 1
    在威廉皇帝纪念教堂旁，一个拎着手提箱的男人收下两包烟，递过来一小纸包药片。到星期四，烧退了，memberOnes_sur_name已经在打听新闻了。
* [等着，给{memberOnes_gender == "female": 她|他}保暖]
    ~ outcome = 2
    他们轮流守在沙发边，守了一整夜。烧没有退，恐惧也没有散。
- -> END
