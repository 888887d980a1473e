// 有人看见一名前成员从警察总局里出来。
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

星期二，memberTwos_full_name在亚历山大广场的街角看见了：已经离开小组的memberOnes_full_name，帽子压得低低的，从警察总局里走出来。今天，memberOnes_sur_name站在这套房子的门口，要求跟大家谈一谈。
“他们把我扣在那里六个钟头，”memberOnes_sur_name说，“给我看照片。我说我谁也不认识。我是来提醒你们的，不是来求什么的。”
* [听memberOnes_sur_name把话说完，让{memberOnes_gender == "female": 她|他}回来]
    ~ outcome = 0
    他们一直谈到灯火管制的时候。照片上{memberOnes_gender == "female": 她|他}记得的每一张脸，memberOnes_sur_name都说了出来。到了后半夜，小组决定重新信任{memberOnes_gender == "female": 她|他}，同时为了所有人更加小心。
* [谢过{memberOnes_gender == "female": 她|他}，然后断绝一切联系]
    ~ outcome = 1
    memberOnes_sur_name没有争辩就走了。小组放弃了{memberOnes_gender == "female": 她|他}知道的那个克罗伊茨贝格的联络人。memberTwos_sur_name站在窗前望着，直到街上空无一人。
- -> END
