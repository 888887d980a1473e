// 一九三六年の夏。街が訪問客であふれるなか、メンバーの一人がスウィングの一夜を望む。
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

クーアフュルステンダムの窓という窓からオリンピックの旗が垂れ、カフェでは一年前なら「退廃的」と呼ばれたはずの音楽が流れている。memberOnes_full_nameは、フリードリヒスハインのダンスホールに誘われた。十時を過ぎると、バンドがアメリカのレコードの曲を演奏する店だ。
「一晩だけでいい」とmemberOnes_sur_nameは言う。「怖がっていることを忘れたいんだ」
* [みんなで一緒に行く]
    ~ outcome = 0
    フロアは、幅の広いズボンに借り物の上着を着た若者たちでいっぱいだ。誰も敬礼などしない。二時間のあいだ、グループはただ踊る。
* [memberOnes_sur_nameを一人で行かせ、外で見張る]
    ~ outcome = 1
    memberOnes_sur_nameは午前一時に、頬を上気させ、笑いながら出てくる。この夜ばかりは、帰り道が短く感じられる。
- -> END
