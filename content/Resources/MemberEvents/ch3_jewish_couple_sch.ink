// 一名成员楼里的一对犹太老夫妇被勒令登记全部财产，这是被驱逐之前的最后一步。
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

弗里德兰德夫妇住在施潘道，就在memberOnes_full_name的楼上。从九月起，他们的大衣上就缝着黄星；从上个星期起，运送的列车开始从格鲁内瓦尔德车站驶出。昨天，一个官员给他们送来一张表格，要他们把所有的东西都列出来，连勺子也不能漏。楼里的每个人都知道这张表意味着什么。
晚上，弗里德兰德太太抱着一只装满信件和照片的鞋盒走下楼来。除此之外，她什么也没有求。
* [请施潘道的神父把他们藏起来]
    ~ outcome = 0
    神父一句话也没插，静静听完，然后说出一个教友的名字，那人在哈弗尔河边有一座避暑的小屋。“到春天他们就需要证件了，”他说，“户籍登记处有个职员欠我一个人情。”两夜之后，楼上的屋子黑了。弗里德兰德夫妇每人只带了一只手提箱，大衣上的星已经拆了下来。
* [照她说的做：把盒子保管好]
    ~ outcome = 1
    memberOnes_sur_name把盒子藏在地板下面。一个星期后，楼上那户的门上贴了一道封条。楼梯上没有人大声说出他们的名字；memberOnes_sur_name把他们的名字连同日期，写在了盒盖的内侧。
- -> END
