// 一名成员接到了征召令，小组只有一个晚上来做决定。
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

信就放在桌上的杯子中间：memberOnes_full_name四天后必须到施潘道的兵营报到。“我不会为他们朝人开枪，”memberOnes_sur_name说，“可我要是不去，他们就会来抓我母亲。”
* [帮memberOnes_sur_name消失]
    ~ outcome = 0
    在韦丁找到了一间屋子，房东是个什么都不问的老太太。memberOnes_sur_name改了名字，白天从不出门。
* [memberOnes_sur_name去参军，从前线给小组写信]
    ~ outcome = 1
    第一封信二月里到了。一半被审查员涂黑了。剩下的一半就足够了。
- -> END
