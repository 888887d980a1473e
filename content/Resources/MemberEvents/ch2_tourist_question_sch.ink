// 一位外国来客向一名成员打听机场旁边的那座集中营。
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
VAR outcome = -1
VAR narrativeOutcome = ""

在开往滕珀尔霍夫的有轨电车上，一个拿着荷兰文旅游指南的年轻女人朝memberOnes_full_name探过身来。她听说，就在奥运会客人降落的那座机场旁边，有一座关押政治对手的监狱。“这是真的吗？”她用缓慢的英语问，“我们那里都这么说，可在这里，人人都在微笑。”
memberTwos_full_name站在车门边，给memberOnes_sur_name递了个眼色：别在这儿，别在这时候。
* [把哥伦比亚楼的真相告诉她]
    ~ outcome = 0
    memberOnes_sur_name低声回答：是的，是真的；人从那里出来就变了样——如果还能出来的话。到了下一站，那女人往{memberOnes_gender == "female": 她|他}手里塞了一张名片：她的一位同事在舍讷贝格讲课，一直在等一个像{memberOnes_gender == "female": 她|他}这样的人。
* [摇摇头，在下一站下车]
    ~ outcome = 1
    memberOnes_sur_name像所有人一样微笑着，下车走进暑气里。过了一会儿，memberTwos_sur_name也跟着下来了。“你做得对。”{memberTwos_gender == "female": 她|他}说。可他们俩谁都不完全相信这句话。
- -> END
