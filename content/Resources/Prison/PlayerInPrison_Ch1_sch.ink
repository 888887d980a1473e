// 1933年小组负责人的羁押：冲锋队员站在走廊里的亚历山大广场警察总部地下室，以及奥拉宁堡的第一座集中营。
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
// The chapter's week of the arrest: protective custody by decree from week 6 (6 March 1933),
// the camp at Oranienburg from week 9 (27 March 1933), when it had opened.
VAR week = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

车门砰地关上，城市在铁丝网后面一晃而过。在亚历山大广场，memberOnes_full_name被押进红砖警察总部的地下室。牢房里挤满了人：共产党人、社会民主党人、一个嘴唇被打裂的工会会员，还有一个卖错了报纸的男孩。走廊里站着穿褐衫的男人，却没有人赶他们走。
{timesPlayerWasArrested > 0: 桌后的警长连名字都不用问。“又是你。”他说着，动笔记录。}

夜里，memberOnes_sur_name被带到楼上：一盏灯，一张桌子，一个把每个字都记下来的人。{memberTwos_full_name != "":他把一张照片放在桌上，照片上是memberTwos_full_name。“这张脸你认识。”|“名字。”他说，“是谁在印你们的传单？”}

* [一言不发：不说一个名字，也不说一条街] -> silence
* [讲一个他们能去核实的故事：工作的班次、房东太太、在电影院度过的晚上] -> cover
* {has_hideout} [把藏身处的地址交给他们：这周那里没人] -> hideout
* {has_workshop} [把工坊和印刷机交出去] -> workshop

=== silence ===
memberOnes_sur_name盯着灯，什么也不说。
{timesPlayerWasArrested >= 2: -> file}
他们一直折腾到天亮。停手时，memberOnes_sur_name已经站不直了，隔壁牢房的一位医生用撕成条的衬衫把肋骨缠好。
两周后，门开了。在一张表格上签字，证明这里什么也没发生过，然后就是街道。电车照常行驶。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name慢慢地讲，讲了三遍，每一遍都一模一样：晚班、能对时间发誓作证的房东太太、在巴比伦影院看的那部电影。一名警员去核实。房东太太双手发抖，却说得分毫不差。
{timesPlayerWasArrested > 0:
    这一次，他们花了更久才认可这个说法。两周后，memberOnes_sur_name回到街上，带着一次警告和一份更厚的档案。
    ~ weeksSpentInPrison = 2
- else:
    一周后，memberOnes_sur_name回到街上，带着一次警告和一份档案。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name说出了街名和门牌号。这周那里没人。小组得另找一个地下室，曾经躲在那里的人也得去信任新的面孔。
桌后的人记了下来，第一次露出笑容。三天后，memberOnes_sur_name被放了出来。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name说出了那间后屋和印刷机。当天傍晚，门被贴上封条，纸张在院子里被烧掉。
就这一次，桌后的人说话算数。一周后，memberOnes_sur_name从看守面前走了出去，心里明白，小组只能靠一台打字机从头再来。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
{week >= 6:
    这一次，桌上放着一个封面写着memberOnes_full_name的文件夹，旁边是一张已经填好的表格：保护性拘留，没有期限。这个案子永远不会经过任何法庭。
    {week >= 9:
        “奥拉宁堡，”桌后的人说，“那座旧啤酒厂里还有地方。”
    - else:
        “城里已经没有地方了，”桌后的人说，“你要被送到城外的一所监狱去。”
    }
- else:
    这一次，桌上放着一个封面写着memberOnes_full_name的文件夹。“第三次了，”桌后的人说，“你不会再从这里走出去了。”没有人提起法官，也没有人提起审判。
}
* [无论发生什么都忍下去，把同伴的名字藏在心里] -> camp
* [趁他们在院子里装车时冲向大门] -> shot

=== camp ===
{week >= 9:
    黎明时分，一辆卡车载着memberOnes_sur_name和另外二十来个人向北驶出城外，开往奥拉宁堡集中营。几周后，一张偷偷带出来的纸条送到了：寥寥几行铅笔字，所有的名字都还安全。
- else:
    黎明时分，一辆封闭的囚车载着memberOnes_sur_name和另外几个人驶出城外，开往一所没人告诉他们名字的监狱。几周后，一张偷偷带出来的纸条送到了：寥寥几行铅笔字，所有的名字都还安全。
}
对小组来说，这就是结局。没有了memberOnes_sur_name，再也没有人能把各条线索维系在一起。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
大门为卡车敞开着，memberOnes_sur_name拔腿就跑。
官方通知上会写“企图逃跑时被击毙”。许多从未跑过的人，通知上也是这么写的。家人连见memberOnes_sur_name最后一面都不被允许。
小组在一间后屋里最后聚了一次，谁也没有说话。然后大家一个接一个地回了家。
~ consequence = "KILLED"
-> END
