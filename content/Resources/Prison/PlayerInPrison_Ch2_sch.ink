// 1936年奥运会之夏小组负责人的羁押：阿尔布雷希特亲王街8号盖世太保总部地下的看守所，以及新建的萨克森豪森集中营。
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

菩提树下大街的每一扇窗户都挂着旗帜，这座城市向奥运会的来宾展示着它最光鲜的一面。没有人留意那辆拐进阿尔布雷希特亲王街的汽车。在盖世太保总部的地下室里，memberOnes_full_name被关进一间宽度仅及张开双臂的牢房。
{timesPlayerWasArrested > 0: 中午来的官员手里已经拿着一个文件夹。自上次以来，memberOnes_sur_name的名字就一直在里面。}

楼上是一间高大的房间，在他们占用这栋楼之前，这里曾是美术学校的教室。一个西装笔挺的男人递过来一支烟。{memberTwos_full_name != "":他说出memberTwos_full_name这个名字，然后等着。|“我们知道你不是一个人在干。”他说完，便等着。}

* [一言不发，那支烟碰也不碰] -> silence
* [讲一个他们能去核实的故事：在一家满是外国客人的酒店厨房里干活] -> cover
* {has_hideout} [把藏身处的地址交给他们：这周那里没人] -> hideout
* {has_workshop} [把工坊和印刷机交出去] -> workshop

=== silence ===
memberOnes_sur_name什么也不说。西装男人走出房间，另外几个人走了进来。
{timesPlayerWasArrested >= 2: -> file}
两周后，memberOnes_sur_name被放了出来。在全世界都看着的时候，这座城市必须显得平静。八月的酷暑里，memberOnes_sur_name穿着长袖，遮住身上的淤青。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name讲起酒店厨房、轮班，还有那个用三种语言吼人的厨师长。他们给酒店打了电话。奥运期间可不想让警察进自己厨房的厨师长，把每一句话都证实了。
{timesPlayerWasArrested > 0:
    这一次，他们把memberOnes_sur_name关了两周，才认可这个说法。
    ~ weeksSpentInPrison = 2
- else:
    一周后，牢门开了。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name把藏身处的地址告诉了他们。这周那里没人。小组需要另找地方，曾藏在那里的人也得去信任新的帮手。
西装男人点点头，仿佛两位同事谈妥了一桩事。三天后，memberOnes_sur_name已经站在外面的游客人群中。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name说出了工坊和印刷机。当天晚上，印刷机被抬上卡车，油墨被倒进了阴沟。
一周后，memberOnes_sur_name获释，心里清楚，小组很长时间都印不出任何东西了。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
桌上放着一张已经填好的表格：保护性拘留，没有期限。这个案子不会经过任何法庭。
“萨克森豪森，”西装男人说，“城北那座新集中营。那里需要人手来把它建起来。”
* [无论发生什么都忍下去，把同伴的名字藏在心里] -> camp
* [在通往院子的楼梯上挣脱他们] -> shot

=== camp ===
一辆蒙着篷布的卡车把memberOnes_sur_name向北送往萨克森豪森。在那里，囚犯们砍伐森林，建造将要关押他们自己的营房。奥运会落下帷幕，没有一家报纸提到这件事。
对小组来说，这就是结局。没有了memberOnes_sur_name，再也没有人能把各条线索维系在一起。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
在通往院子的楼梯上，memberOnes_sur_name挣脱了。
盖世太保的通知里说是摔倒，是一场意外。小组里没有一个人相信。家人收到一口封死的棺材，并被命令悄悄下葬。
小组最后聚了一次，谁也没有说话。然后大家一个接一个地回了家。
~ consequence = "KILLED"
-> END
