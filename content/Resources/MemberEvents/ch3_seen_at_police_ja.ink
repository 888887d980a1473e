// かつてのメンバーが、警察本部から出てくるところを見られた。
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

火曜日、アレクサンダー広場の角で、memberTwos_full_nameはそれを見た。グループを離れたmemberOnes_full_nameが、帽子を目深にかぶって警察本部から出てくるところを。そして今日、memberOnes_sur_nameがこの部屋の戸口に立ち、皆と話がしたいと言っている。
「六時間も留め置かれた」とmemberOnes_sur_nameは言う。「写真を何枚も見せられた。誰も知らないと答えた。警告しに来たんだ。何かを頼みに来たわけじゃない」
* [memberOnes_sur_nameの話を最後まで聞き、仲間に戻す]
    ~ outcome = 0
    灯火管制の時刻まで話は続く。memberOnes_sur_nameは、写真の中で覚えている顔を一つ残らず挙げていく。夜が更けるころ、グループはもう一度memberOnes_sur_nameを信じること、そして皆のためにいっそう用心することを決める。
* [礼を言い、一切の縁を切る]
    ~ outcome = 1
    memberOnes_sur_nameは何も言い返さずに去っていく。グループは、memberOnes_sur_nameが知っていたクロイツベルクの連絡役を手放す。memberTwos_sur_nameは、通りに人影がなくなるまで窓から見送っている。
- -> END
