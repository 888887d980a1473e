// メンバーの配偶者がグループのことを知り、離婚を求める。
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
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_nameはコートも脱がずにテーブルにつく。ゆうべ、memberTwos_full_nameが洋服だんすの裏でビラを見つけたのだ。怒鳴り合いにはならなかった。「これか私か、どちらかにして」とmemberTwos_sur_nameは言った。「毎晩窓辺に立って、家の前に車が止まるのを待つなんて、もうできない」
「気持ちはわかるんだ」とmemberOnes_sur_nameは言う。「それがいちばんつらい」
* [memberOnes_sur_nameはグループに残る]
    ~ outcome = 0
    一か月後、弁護士からの手紙が届く。memberOnes_sur_nameはスーツケース一つと本の箱を抱えてクロイツベルクの家具付きの部屋に移り、次の集まりには時間どおりに現れる。
* [memberOnes_sur_nameはしばらく身を引く]
    ~ outcome = 1
    「家のことが落ち着くまでのあいだだけだ」とmemberOnes_sur_nameは戸口で言う。それがいつになるのか、尋ねる者はいない。
- -> END
