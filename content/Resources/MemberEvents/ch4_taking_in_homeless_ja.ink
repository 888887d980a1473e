// 大空襲のあと、焼け出された一家が、グループの夫婦の家の戸口に立つ。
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

二月三日の空襲で、通りの半分が消えた。翌朝、memberOnes_full_nameとmemberTwos_full_nameの家の戸口に、二人の子どもを連れ、寝具を山積みにした乳母車を押す女性が立っている。クロイツベルクの家が夜のうちに焼けてしまったのだ。駅の避難所はもういっぱいだという。
住まいは二部屋しかなく、グループの物資は台所の戸棚の裏にしまってある。
{coal > 0: 地下室には石炭が{coal}袋ある。|地下室の石炭はもう残っていない。}
* [親子を迎え入れ、グループの食べ物を分け合う]
    ~ outcome = 0
    子どもたちはストーブのある台所で眠る。memberTwos_sur_nameは戸棚の裏のビラを屋根裏に移す。女性は何も尋ねず、一週間もすると自分から伝言を運ぶようになる。
* [分けられるものを持たせて、避難所へ送り出す]
    ~ outcome = 1
    memberOnes_sur_nameは一斤のパンと救援事務所の住所を渡す。扉を閉めたことが、この冬いちばんつらい出来事だった。
- -> END
