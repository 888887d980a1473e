// 一九四一年の冬。配給制と、病気の子どもの薬を手に入れられないメンバー。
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

十二月分の配給切符は遅れて届き、肉の配給はまた減らされた。memberOnes_full_nameの娘は熱が下がらない。薬局では医者の処方箋がなければ何も出せないと言われたが、その医者は夏に召集されてしまった。
{medicine > 0: 地下室には、グループが潜伏している人たちのために取っておいた薬が{medicine}箱ある。|地下室に薬はない。}
* {medicine > 0} [グループの蓄えからmemberOnes_sur_nameに一箱渡す]
    ~ outcome = 0
    memberOnes_sur_nameは、壊れ物でも扱うように両手で箱を持つ。三日後、熱が下がる。
* [グループを手伝っている看護師に頼む]
    ~ outcome = 1
    看護師は勤務明けにやって来て、一時間ほどいてくれる。錠剤の出どころについては何も言わない。
- -> END
