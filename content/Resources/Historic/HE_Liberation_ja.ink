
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

静かだ。もう何日も、砲声もサイレンも飛行機の音もない。人々は埃で灰色になって地下室から出てきて、日の光に目を細める。まだ立っている家々の窓からは白いシーツが垂れている。
ソ連兵が給水ポンプのそばに野戦炊事場を設けた。年老いた女性が、孫とさほど変わらない年頃の兵士の隣でスープの列に並んでいる。軍とともに来た者が皆、解放者として来たわけではなく、夜になると女性たちは今も屋根裏に身を隠している。それでも、殺戮は終わった。
{members_sur_name}は生きている。この何年ものあいだ「否」と言った人々の多くは、もういない。

* [グループが集まっていた場所へ行く]
    -> meet
* [連れ去られた人々を待ちに駅へ行く]
    -> wait

=== meet ===
家は外壁だけが残っている。中庭の煉瓦のあいだで、{members_sur_name}は曲がって焼け焦げた古い印刷枠を見つける。誰かが壁にチョークでキリル文字を書き、地下室は捜索済みだと記している。
{members_sur_name}は階段に腰を下ろし、十二年ぶりに、その名前を声に出して呼ぶ。
-> after

=== wait ===
駅の掲示板は紙切れで埋まっている。名前、住所、「…について何か知りませんか」。{members_sur_name}も一枚の紙を留める。連れ去られた人々の名前と、自分の居場所を書いて。
それから数週間のうちに、何人かが収容所から戻ってくる。棒のように痩せて。ほとんどの人は戻らない。
-> after

=== after ===
街は廃墟となり、飢え、勝者の手の中にある。それでも、この街を支配していた男たちからは解き放たれた。これから先を築くのは、生き残った者たちだ。
-> END
