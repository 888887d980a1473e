// 银行贷款的第一期分期款到期了。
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

桌上摊着一封储蓄银行的来信：那台“缝纫机”的第一期分期款二十马克，月底到期。memberOnes_full_name已经读了太多遍，折痕都磨软了。
{money >= 20: 小组有{money}马克。|小组只有{money}马克。}
* {money >= 20} [付这一期分期款]
    ~ outcome = 0
    memberOnes_sur_name亲自去柜台付了款，还和职员聊了聊天气。这笔账就此了结，那里再也不会有人问起缝纫机的事。
* [请银行宽限些时日]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    经理同意延期，却问起那台缝纫机在哪儿，能不能让他看一看。memberOnes_sur_name答应拿一件缝好的活计来给他看。出门时，{memberOnes_gender == "female": 她|他}注意到有人已经在{memberOnes_gender == "female": 她|他}的档案里添了一条记录。
- -> END
