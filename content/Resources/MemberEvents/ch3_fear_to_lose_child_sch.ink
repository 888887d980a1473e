// 一名怀孕的成员害怕在寒冬里失去孩子。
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

memberOnes_full_name住的那栋楼已经一个星期没有煤了，屋里冷得连水罐里的水都结了冰。memberOnes_sur_name怀孕六个月了，从星期天起就一直腹痛。给她姐姐接生过孩子的那位医生是犹太人；三年前他就被禁止行医，现在谁也不知道他在哪里。
{medicine > 0: 小组在地下室里存着{medicine}包药。|地下室里原来放药的那层架子空了。}
* {medicine > 0} [从地下室给她拿药]
    ~ outcome = 0
    药片缓解了疼痛，一位邻居又借来一条毯子。一个星期以来，memberOnes_sur_name第一次睡了个整觉。
* [开春以前，由其他人接手她的任务]
    ~ outcome = 1
    memberOnes_sur_name待在家里守着炉子。其他人给她送来面包和消息，把本该由她送的传单带走。
- -> END
