// 奥运会一结束，那些牌子又回来了：一名犹太成员在小组聚了多年的咖啡馆里被拒之门外。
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
VAR outcome = -1
VAR narrativeOutcome = ""

奥运会期间，那些牌子从商店橱窗里消失了。闭幕式过后两个星期，它们又回来了。奥拉宁街那家咖啡馆的侍者认识memberOnes_full_name已经十年，他低头看着地板，说他不能再招待{memberOnes_gender == "female": 她|他}了。
小组的人坐在桌边，等着看memberOnes_sur_name怎么做。
* [大家一起站起来，陪memberOnes_sur_name离开]
    ~ outcome = 0
    他们一起走了出去。侍者没有抬头。咖啡馆里没有一个人说话，也没有一个人跟着出来。
* [从今以后在地下室碰头]
    ~ outcome = 1
    “反正那里更安全。”有人说。memberOnes_sur_name点点头，但那天晚上{memberOnes_gender == "female": 她|他}几乎一句话也没说。
- -> END
