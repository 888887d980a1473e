// 有人求一名成员弄一张医生证明，好让一个年轻人免服兵役。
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

memberOnes_full_name认识普伦茨劳贝格的一个医生，他会开证明：心脏衰弱，肺部受损。“他是为了钱才干的，但干得很漂亮。我们街上有个小伙子被征召了。他母亲哭着来找我。”
* [用小组的钱付给医生]
    ~ outcome = 0
    一个星期后，证明放在了桌上，盖着三个章。体检委员会把那个小伙子打发回了家。
* [太危险了：医生可能被人盯上了]
    ~ outcome = 1
    memberOnes_sur_name去告诉那位母亲。下一次聚会，{memberOnes_gender == "female": 她|他}没有来。
- -> END
