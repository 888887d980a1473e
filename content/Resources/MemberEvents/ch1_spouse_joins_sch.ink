// 一名成员的配偶猜到了星期四晚上是怎么回事，也想参加进来。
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
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_sur_name不是一个人来的。memberTwos_full_name站在门口，两只手攥着一顶帽子。“我在煤箱里发现了那些传单，”memberTwos_sur_name说，“我把它们烧了。后来，我读了自己偷偷留下的那一张。我想帮忙。”
memberThrees_sur_name看看这个，又看看那个，等着小组拿主意。
* [欢迎memberTwos_sur_name加入小组]
    ~ outcome = 0
    memberTwos_sur_name在桌子尽头坐下。到半夜，{memberTwos_gender == "female": 她|他}已经叠好了两百份传单，几乎什么也没问。
* [拒绝：两个人里总得有一个远离危险]
    ~ outcome = 1
    memberTwos_sur_name独自回家了。memberOnes_sur_name留了下来，但那天晚上再没怎么说话。
- -> END
