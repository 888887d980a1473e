// 前線が迫るなか、地下室でグループはその後のことを語り合う。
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

今では東からの砲声が、昼も夜も聞こえる。地下室で、ろうそくの明かりのもと、memberOnes_full_nameが言う。あと数週間ですべて終わる、そうしたら労働者たちがついに新しいものを築くのだ、と。memberTwos_full_nameは笑うが、その笑いに喜びはない。「三二年に、あなたの党は私の党を労働者の敵と呼んだ」と言う。「そして褐色シャツの連中は、私たちのあいだをすり抜けて権力を握った」
二人はそろってmemberThrees_sur_nameを見る。
* [一つだけ約束する。二度と互いに敵対しない]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_nameがそれを配給切符の裏に書き、全員が署名する。何が起ころうと、誰かが連れ去られるとき、私たちの誰一人として黙ってはいない。大したことではない。それでも、三三年にあったものよりは多い。
* [古い言い争いを気の済むまでさせておく]
    ~ outcome = 1
    ろうそくが燃え尽きるまで、二人は言い争う。朝になると、memberOnes_sur_nameとmemberTwos_sur_nameは別々に地下室を出ていき、どちらもmemberThrees_sur_nameにだけ「おはよう」と声をかける。
- -> END
