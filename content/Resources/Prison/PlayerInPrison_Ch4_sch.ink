// 1944至1945年战争最后一个冬天小组负责人的羁押：七月刺杀希特勒未遂后的大逮捕、莱尔特街单人牢房监狱、空袭和集中营。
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

自七月刺杀希特勒未遂以来，凡是在盖世太保档案里出现过的人，都会被逮捕。他们从面包店门前的队伍里拽走memberOnes_full_name，穿过一条条房屋烧毁的街道，押往莱尔特街的单人牢房监狱。
牢房里关满了军官、外交官、工会会员和神父。夜里警报长鸣，看守们跑进防空洞，囚犯们则被锁在牢房里。
{timesPlayerWasArrested == 4: 起初他们连问都懒得问。档案已经够厚了。}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: 那名官员还记得上次见过memberOnes_sur_name的脸。}

审讯在一间窗户被木板钉死的屋子里进行。{memberTwos_full_name != "":官员想知道有关memberTwos_full_name的事。|官员要名字。}

* [一言不发，数着日子等待结束] -> silence
* [讲一个他们能去核实的故事：房子被炸毁、新的住址、清理瓦砾的工作] -> cover
* {has_hideout} [把藏身处的地址交给他们：这周那里没人] -> hideout
* {has_workshop} [把工坊和印刷机交出去] -> workshop

=== silence ===
memberOnes_sur_name什么也不说。
{timesPlayerWasArrested >= 2: -> file}
他们打了memberOnes_sur_name，随后似乎就把这个案子忘了：这个机关如今有别的事要操心。两周后，一名看守打开门，看着memberOnes_sur_name一瘸一拐地走出去，什么也没说。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name讲起烧毁的房子、新租的房间和清理瓦砾的活儿。城里一半的档案都已化为灰烬，没有人能推翻这个说法。
{timesPlayerWasArrested > 0:
    他们花了两周才作罢。
    ~ weeksSpentInPrison = 2
- else:
    一周后，他们作罢了。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name供出了藏身处。这周那里没人，可在这最后一个冬天，每一个干燥的地下室都抵得上一条人命。
三天后，memberOnes_sur_name被放回一座弥漫着烟味的城市。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name说出了工坊的位置。官员记了一笔，派两个老警察去查封。
一周后，memberOnes_sur_name获释。小组的最后一台印刷机没有了。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
官员什么也不再问了。他念了一遍以前的几次被捕记录，合上了文件夹。
“保护性拘留，”他说，“集中营里还有地方。要么你就在这里等人民法院。”
* [无论发生什么都忍下去，把同伴的名字藏在心里] -> camp
* [什么都不签，留在牢房里] -> shot

=== camp ===
memberOnes_sur_name被装上一节货车车厢，送往{memberOnes_gender == "female":拉文斯布吕克|萨克森豪森}。此后小组再也没有得到任何消息。memberOnes_sur_name能否活着看到战争结束，小组里没有人知道。
对小组来说，这就是结局。没有了memberOnes_sur_name，再也没有人能把各条线索维系在一起。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_name留在牢房里，什么也没签。
一次夜间空袭中，一枚炸弹击中了监狱的那一翼。看守们都在防空洞里，牢门全都锁着。早上，院子里宣读了死者的名单，memberOnes_sur_name的名字也在其中。
小组最后聚了一次，谁也没有说话。然后大家一个接一个地回了家。
~ consequence = "KILLED"
-> END
