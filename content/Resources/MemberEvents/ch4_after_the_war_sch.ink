// 前线越来越近，小组在地下室里谈论战后会怎样。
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

如今东边的炮声日夜都听得见。地下室里，就着一支蜡烛，memberOnes_full_name说，再过几个星期一切就都结束了，工人们终于可以建设一个新世界。memberTwos_full_name笑了一声，毫无喜色。“三二年的时候，你们的党管我们的党叫工人的敌人，”{memberTwos_gender == "female": 她|他}说，“结果褐衫党人就从我们中间走上了台。”
两人都望向memberThrees_sur_name。
* [约定一件事：永远不再互相为敌]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_name把这句话写在一张配给卡的背面，每个人都签了名：无论将来怎样，有人被带走的时候，我们谁也不会沉默。这不算多。但比三三年的时候多。
* [让他们把旧账吵个痛快]
    ~ outcome = 1
    他们一直吵到蜡烛燃尽。早上，memberOnes_sur_name和memberTwos_sur_name分头离开地下室，两人都只对memberThrees_sur_name道了声早安。
- -> END
