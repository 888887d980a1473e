// 劳动局把一名成员派到一家引信厂，那里有被强制劳动的外国工人。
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

劳动局的信很短：memberOnes_full_name星期一要到魏森湖的一家引信厂报到，倒班，每班十个小时。男人们都上了前线，装填炮弹的活儿要女人来干。
“隔壁车间有外国人，”memberOnes_sur_name说，“是从波兰抓来的妇女和姑娘，有些还不到十六岁。她们不准跟我们说话。她们睡在煤场后面的棚屋里。”
* [接下这份工作，想办法跟她们说上话]
    ~ outcome = 0
    第二个星期，memberOnes_sur_name在盥洗室的窗台上留下半个小面包。第二天，那里换成了一张小纸片，上面写着一个名字和几个德语单词。
* [接下这份工作，埋头干活]
    ~ outcome = 1
    memberOnes_sur_name每天数十个小时的引信，回到家累得话都说不出来。聚会时，{memberOnes_gender == "female": 她|他}坐在炉子边，很少开口。
- -> END
