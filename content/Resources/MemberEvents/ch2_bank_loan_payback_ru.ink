// Подошёл срок первого взноса по банковскому кредиту.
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

На столе лежит распечатанное письмо из сберегательной кассы: в конце месяца нужно внести первый взнос — двадцать марок за «швейную машинку». memberOnes_full_name {memberOnes_gender == "female": перечитывала|перечитывал} его столько раз, что бумага на сгибе совсем размякла.
{money >= 20: В кассе группы {money} RM — на взнос хватит.|В кассе группы всего {money} RM.}
* {money >= 20} [Внести взнос]
    ~ outcome = 0
    memberOnes_sur_name {memberOnes_gender == "female": сама|сам} платит в окошке и болтает с кассиром о погоде. Дело закрыто, и никто там больше не спросит о швейной машинке.
* [Попросить у банка отсрочку]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    Управляющий даёт отсрочку, но спрашивает, где же машинка и нельзя ли на неё взглянуть. memberOnes_sur_name обещает принести образец шитья. Уже у выхода {memberOnes_gender == "female": она замечает|он замечает}, что в {memberOnes_gender == "female": её|его} папке кто-то начал делать пометки.
- -> END
