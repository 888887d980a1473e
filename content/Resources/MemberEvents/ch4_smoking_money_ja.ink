// 今では煙草のほうが金より値打ちがある。メンバーが、グループの蓄えを交換しようと言う。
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

ライヒスマルクなど、もう誰も欲しがらない。アレクサンダー広場の闇市では、煙草一箱で一週間分のパンが買える。memberOnes_full_nameは、配給切符を煙草と交換してくれる男を見つけてきた。グループの缶には、煙草が{cigarettes}箱入っている。
* [煙草を配給切符と交換する]
    ~ outcome = 0
    切符は本物だった。隠れ家の二人が、それで一か月食いつなぐ。
* [賄賂用に取っておく]
    ~ outcome = 1
    「看守なら、煙草は必ず受け取る」とmemberOnes_sur_nameは言う。缶はまた床板の下に戻される。
- -> END
