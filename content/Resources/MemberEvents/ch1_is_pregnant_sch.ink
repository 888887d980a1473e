// 一名已婚的女成员告诉小组，她怀孕了。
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

memberOnes_sur_name等到其他人都离开了桌子，才轻声开口：“我怀孕了。秋天生。我丈夫不知道我每个星期四晚上在做什么，现在连我自己也不知道还能做多久。”
{money > 10: 小组的钱箱里有钱，比平时多。|小组的钱箱里只剩几马克。}
* [让她好好休息，别再碰危险的工作]
    ~ outcome = 0
    她点点头，既松了一口气，又觉得惭愧。“我还能写。写东西不危险。”没有人反驳她，虽然人人都知道那其实很危险。
* [从小组的钱里拿一些给她]
    ~ outcome = 1
    她推辞了两次，才收下那几张钞票。“给孩子买婴儿车。”她说着，想笑一笑。
- -> END
