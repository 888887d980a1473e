// 若者を兵役から外す診断書を手に入れてほしいと、メンバーが頼まれる。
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

memberOnes_full_nameは、プレンツラウアー・ベルクで診断書を書いてくれる医者を知っている。心臓が弱い、肺が傷んでいる、といった具合に。「金のためにやっているが、腕は確かだ。うちの通りの若いのに召集令状が来た。母親が泣きながら私のところへ来たんだ」
* [グループの金で医者に払う]
    ~ outcome = 0
    一週間後、判が三つ押された診断書がテーブルの上にある。若者は徴兵検査で家に帰される。
* [危険すぎる。医者は見張られているかもしれない]
    ~ outcome = 1
    memberOnes_sur_nameは母親にそれを伝えに行く。次の集まりに、memberOnes_sur_nameは姿を見せない。
- -> END
