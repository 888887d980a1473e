// 外国から来た客が、飛行場のそばの収容所についてメンバーに尋ねる。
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

テンペルホーフ行きの路面電車で、オランダ語のガイドブックを持った若い女性がmemberOnes_full_nameのほうへ身を乗り出す。オリンピックの客が降り立つ飛行場のすぐ隣に、政敵を閉じ込める監獄があると聞いたのだという。「本当なんですか」と彼女はゆっくりした英語で尋ねる。「国ではそう言われているのに、ここでは誰もがにこにこしているんです」
戸口に立つmemberTwos_full_nameが、memberOnes_sur_nameに目で合図を送る。ここではだめだ、今はだめだ、と。
* [コロンビアハウスのことを正直に話す]
    ~ outcome = 0
    memberOnes_sur_nameは静かに答える。ええ、本当です。あそこから出てくる人は別人のようになっています――出てこられればの話ですが。次の停留所で、女性はmemberOnes_sur_nameの手に名刺を握らせる。シェーネベルクで講義をしている同僚が、まさにこういう人を待っていたのだという。
* [首を振り、次の停留所で降りる]
    ~ outcome = 1
    memberOnes_sur_nameは皆と同じように微笑み、暑さの中へ降り立つ。少し遅れてmemberTwos_sur_nameも降りてくる。「それでよかったんだ」と言うが、二人ともそれを心から信じてはいない。
- -> END
