// 婚約中のメンバーが結婚を望み、グループは結婚式が皆にとって何を意味するのかを考える。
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
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_nameが、印刷されたカードをテーブルに置く。ノイケルンの戸籍役場で式を挙げ、そのあと酒場の奥の部屋でささやかな宴を開くという。「みんなを招待する。全員だよ、本気で言ってるんだ」
ほかの招待客はこのグループが何をしているか知っているのか、と誰かが尋ねる。memberOnes_sur_nameは長いあいだカードを見つめている。
* [出席して、宴の席に政治は持ち込まない]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    いい夜になった。数時間のあいだ誰も声をひそめずにすみ、アコーディオン弾きは古い歌をどれも知っていた。
* [グループ抜きの、目立たない式を勧める]
    ~ outcome = 1
    「それなら、みんな抜きで式を挙げるよ」とmemberOnes_sur_nameは言う。皆が帰ったあとも、カードはテーブルの上に残されていた。
- -> END
