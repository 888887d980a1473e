// メンバーに召集令状が届き、グループは一晩のうちに決めなければならない。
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

手紙はカップのあいだに置かれている。memberOnes_full_nameは四日後にシュパンダウの兵営に出頭しなければならない。「あいつらのために人を撃つつもりはない」とmemberOnes_sur_nameは言う。「でも行かなければ、母が連れていかれる」
* [memberOnes_sur_nameが姿を消せるよう手を貸す]
    ~ outcome = 0
    ヴェディングに、何も尋ねない老婦人の部屋が見つかる。memberOnes_sur_nameは別の名前を名乗り、昼間は一歩も外に出ない。
* [memberOnes_sur_nameは出征し、前線からグループに手紙を書く]
    ~ outcome = 1
    最初の手紙は二月に届く。半分は検閲で黒く塗りつぶされている。残った半分だけで十分だった。
- -> END
