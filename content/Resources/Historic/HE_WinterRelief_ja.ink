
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

ラジオで呼びかけがあった翌日、ブロック監視員が建物の戸口を一軒ずつ回ってくる。東部の兵士たちが凍えている。どの家も毛皮、スキー、毛糸のセーター、靴下を、今すぐ差し出さねばならない。
彼は名簿と腕章を身につけ、耳に鉛筆を挟んで戸口に立っている。「前線の若者たちのためだ」と彼は言う。「暖かいものなら何でもいい」
{members_sur_name}は、ロシアでの戦争はもう勝ったと書いていた秋の新聞を思い出す。

* [古い毛糸のセーターを渡し、ドアを閉める]
    -> give
* [差し出せるものは何もない、と言う]
    -> refuse
* [なぜ軍は冬用の外套もなしにロシアへ行ったのか、と尋ねる]
    -> ask

=== give ===
彼は{members_sur_name}の名前の横に何かを書き、上の階へ上がっていく。ドア越しに、上に住む未亡人に向かって、亡くなったご主人の毛皮のコートはちょうどいい、と言う声が聞こえる。
-> after

=== refuse ===
ブロック監視員は{members_sur_name}の肩越しに玄関の奥、フックに掛かったコートを見る。「何もない、と」彼はゆっくり繰り返し、書きつける。それ以上は何も言わないが、その週のあいだずっと、階段で会うたびに大げさなほど愛想よく挨拶してくる。
-> after

=== ask ===
鉛筆が止まる。「今のは」とブロック監視員は言う。「聞かなかったことにする」だが彼の妻が下の踊り場に立っていて、彼女は聞いていた。二日後、警察から手紙が届く。「戦意を損なう発言」について、署に出頭せよという。
~ arrested_after_scene = 1
~ reason_for_arrest = "東部戦線に関する敗北主義的発言"
~ heat_multiplicator = 6
-> after

=== after ===
ユダヤ人は何も差し出すことを許されない。一月、彼らは自分たちの毛皮や毛織物を、受領証もなく供出するよう命じられる。
-> END
