// 一名成员提出替小组向银行贷款；这笔钱以后得还。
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

memberOnes_full_name在一家储蓄银行工作，已经在信封背面把账算好了。“一笔小额贷款，就说是买一台新缝纫机。没人会问这钱到底拿去干什么。但一年之内得还清。”
{money < 10: 小组的钱箱几乎空了。|小组还有{money}马克。}
* [借这笔钱]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    第二天早上，memberOnes_sur_name在表格上签了字。这笔钱够买两个月的纸和油墨。
* [拒绝：欠债会留下痕迹]
    ~ outcome = 1
    写着数字的信封被扔进了炉子。
- -> END
