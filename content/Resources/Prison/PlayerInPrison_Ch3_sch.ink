// 1941年秋，柏林犹太人遭驱逐出境开始之时小组负责人的羁押：盖世太保、莫阿比特候审监狱、人民法院、普勒岑湖监狱和集中营。
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

他们凌晨五点来了，正是他们来带走这栋楼里犹太人家庭的时刻。那些家庭每人只准带一只箱子，先被押到集合点，再从那里送上格吕讷瓦尔德车站的火车。这一次，他们多爬了一层楼，带走了memberOnes_full_name。
到了傍晚，memberOnes_sur_name已经关在莫阿比特候审监狱的牢房里。墙那边有人在敲，慢慢地，一个字母一个字母地问：新来的是谁？
{timesPlayerWasArrested > 0: 第二天来的盖世太保官员腋下夹着memberOnes_sur_name的档案。如今它已经很厚了。}

那名官员谈起人民法院，谈起执行其判决的普勒岑湖监狱。{memberTwos_full_name != "":然后他问起memberTwos_full_name。|然后他要名字。}

* [不管他们怎么做，都一言不发] -> silence
* [讲一个他们能去核实的故事：在军工厂做工、配给卡、邻居们] -> cover
* {has_hideout} [把藏身处的地址交给他们：这周那里没人] -> hideout
* {has_workshop} [把工坊和印刷机交出去] -> workshop

=== silence ===
memberOnes_sur_name什么也不说。
{timesPlayerWasArrested >= 2: -> file}
审讯持续了好几天。结束时，memberOnes_sur_name一只耳朵听不清了，走路要拄拐杖。案子因证据不足而撤销，暂时如此。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name讲起工厂里的夜班、工头，还有每个月去领的配给卡。工头一个人手也不想少，也是这么对盖世太保说的。
{timesPlayerWasArrested > 0:
    即便如此，他们还是把memberOnes_sur_name关了两周。
    ~ weeksSpentInPrison = 2
- else:
    一周后，memberOnes_sur_name被送回了工厂。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name供出了藏身处。这周那里没人，藏在那里的人几天前就转移了。可小组失去了一个地方，而这个冬天，正是这样的地方让人活下去。
三天后，memberOnes_sur_name被放了出来，却再也不敢直视任何人的眼睛。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name说出了工坊的位置。印刷机和蜡纸被一辆厢式货车运走了。
一周后，memberOnes_sur_name获释。从今往后，小组写的传单只能靠手抄了。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
那名官员把他们掌握的有关memberOnes_sur_name的一切都摊开来：以前的几次被捕、邻居们的证词、一张留有指纹的传单。
“保护性拘留，”他说，“或者人民法院。对我们来说没什么区别。”
* [无论发生什么都忍下去，把同伴的名字藏在心里] -> camp
* [当面告诉他们，你怎么看他们和他们的战争] -> shot

=== camp ===
命令当天就签发了。memberOnes_sur_name被送往{memberOnes_gender == "female":拉文斯布吕克女子集中营|萨克森豪森}。几周后，小组才从一位收到预先印好的通知信的亲属那里得知此事。
对小组来说，这就是结局。没有了memberOnes_sur_name，再也没有人能把各条线索维系在一起。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
人民法院不到一个小时就审完了这个案子。判决是死刑，罪名是预谋叛国。
在普勒岑湖监狱，memberOnes_sur_name被允许写一封信。信很短，没有提到任何人的名字。它在行刑之后才送到家人手里，随信附着一张费用账单。
小组最后聚了一次，默默地读了那封信。然后大家一个接一个地回了家。
~ consequence = "KILLED"
-> END
