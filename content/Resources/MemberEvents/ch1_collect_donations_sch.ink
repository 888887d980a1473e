// 第一次聚会：一名成员提出拿着募捐盒去楼里挨家挨户走一趟。
// 运行器的每条标签规则都在这里出现；一段文字的标签写在它的最后一行，运行器从那一行读取。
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

{date}。后屋的炉子已经凉了，大家都没脱大衣。memberOnes_full_name带来一个铁皮盒子，从前是装饼干的。
“我们楼里的人并不都站在他们那边，”{memberOnes_gender == "female": 她|他}说，“三楼的卡明斯基太太，在罗森鲍姆家的儿子被带走那天哭了。每家出几个硬币，再记下几个名字——那些什么都不肯签、却还愿意帮忙的人。” #0 #als0 #alv60_40 #el1 #sf0 #fmHb0.5 #ani0
* [让memberOnes_sur_name拿着铁盒挨家去募捐]
    ~ outcome = 0
    一周后，memberOnes_sur_name在桌上数着硬币：够买纸了，还略有剩余。没有人问这钱是做什么用的。 #sa1
* [先要名字，不要钱]
    ~ outcome = 1
    memberOnes_sur_name带回一张折好的纸条：滕珀尔霍夫有个有轨电车售票员，听到什么都会传出来。“他想见我们中的一个人。只见一个。” #1 #sm0 #fmCi1
* [现在就信任邻居还太早]
    ~ outcome = 2
    memberOnes_sur_name一言不发地把铁盒放回包里。街上，一辆满载褐衫队员的卡车缓缓驶过。 #fmOt
- -> END
