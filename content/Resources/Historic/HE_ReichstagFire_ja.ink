
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

九時を少し過ぎたころ、{members_sur_name}がシュプレー川沿いを歩いて帰っていると、ティーアガルテンの上の空がオレンジ色に染まった。人々がケーニヒス広場へ走っていく。「国会議事堂だ！」と誰かが叫ぶ。「国会議事堂が燃えている！」
警察の非常線の前で、群衆は黙ってガラスの丸屋根が内側から輝くのを見つめている。消防車、探照灯、煙の匂い。やがて両翼に小旗をつけた車が止まり、褐色シャツの男が皆に聞こえるように大声で言う。共産主義者の仕業だ、これは蜂起の合図だ、と。
{political_view == "Communist": {members_sur_name}は家の引き出しにある党の住所録と、そこに書かれた名前のことを思う。|{members_sur_name}は労働者合唱団の友人たちと、警察が何年も前から彼らについて作ってきた名簿のことを思う。}

* [その場に残って見届け、車の中の顔をひとつ残らず覚える]
    -> watch
* [ヴェディングへ急ぎ、グループの名簿を預かるエーミールに知らせる]
    -> warn

=== watch ===
褐色シャツの男は、{members_sur_name}が歓声を上げていないことに気づく。「おい、そこの。お仲間の仕事をどう思う？」
* [何も言わず、目を伏せて人混みの中へ下がる]
    群衆が{members_sur_name}を包み込む。誰も追ってこない。家に帰ると、ラジオはもう共産主義者の陰謀を伝えている。
    -> morning
* [誰が火をつけたのかはまだ誰にも分からない、と声に出して言う]
    -> spoke_up

=== spoke_up ===
「誰がやったのか、まだ誰にも分からない」と{members_sur_name}は言う。一瞬、あたりが静まり返る。すると二人の男が{members_sur_name}の両腕をつかみ、手帳が取り出され、警官が名前と住所を書き留める。
「迎えに行くからな」と褐色シャツの男は、ほとんど優しげに言う。「もう急ぐ必要はない」
~ arrested_after_scene = 1
~ reason_for_arrest = "国会議事堂放火に関する流言の流布"
~ heat_multiplicator = 4
-> morning

=== warn ===
エーミールは肌着姿でドアを開ける。何も聞いていなかった。二人で名簿を一枚ずつ台所のかまどにくべていく。四十人の名前が、灰になるまで。エーミールの妻は窓辺に立ち、通りの警察車両を数えている。
-> morning

=== morning ===
朝までに大統領が緊急令に署名する。言論、出版、集会の自由は「当分の間」停止された。トラックがヴェディングとノイケルンを走り回り、スリッパのまま連れ去られた男たちは、その週、家に帰ってこない。
-> END
