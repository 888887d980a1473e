// 身ごもったメンバーが、寒い冬に子どもを失うのではないかと恐れている。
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

memberOnes_full_nameのアパートには一週間も石炭が届かず、部屋は水差しの水が凍るほど冷えている。memberOnes_sur_nameは妊娠六か月で、日曜日から痛みが続いている。姉の子どもたちを取り上げた医者はユダヤ人で、三年前から診療を禁じられ、今どこにいるのか誰も知らない。
{medicine > 0: 地下室には、グループの薬が{medicine}箱ある。|薬を置いていた地下室の棚は空っぽだ。}
* {medicine > 0} [地下室から彼女に薬を届ける]
    ~ outcome = 0
    錠剤で痛みは和らぎ、隣の人がもう一枚毛布を貸してくれる。memberOnes_sur_nameは一週間ぶりに朝までぐっすり眠る。
* [春まで、ほかの者たちが彼女の役目を引き受ける]
    ~ outcome = 1
    memberOnes_sur_nameは家にこもり、ストーブのそばで過ごす。ほかの者たちがパンと知らせを届け、彼女が運ぶはずだったビラを代わりに持っていく。
- -> END
