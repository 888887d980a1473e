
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

街じゅうに旗が掲げられている。西へ延びる大通りには二十列にもなる人垣ができ、新しいスタジアムへ向かう車列を見ようと待っている。世界中から来た客がカメラと案内書を手に歩き、ショーウィンドウは品物であふれている。
{members_sur_name}は、何がなくなったかに気づく。街角から扇動新聞の掲示ケースが消えた。カフェやプールからは「ユダヤ人お断り」の札が外されている。二週間だけ。そしてマルツァーンへの道端で野営していた家族たちは、下水処理場のそばの柵の中へ追い立てられた。
{members_sur_name}の隣には、英語の新聞を脇に抱えた外国の若者が立っている。彼は微笑み、スタジアムの上に浮かぶ飛行船を指さす。

* [旗が何を隠しているのか、小声で彼に伝える]
    -> tell
* [微笑み返し、黙っている]
    -> silent

=== tell ===
{propaganda >= 5:
    {members_sur_name}は静かに、はっきりと話す。マルツァーンの収容所のこと、地下室で再び掛けられるのを待っている札のこと、コロンビア・ハウスに送られ、黙り込んで帰ってきた友人たちのこと。若者の顔から笑みが消える。彼は新聞の余白に数語を書きつけ、その端を破り取る。「国に帰ったら話します」と彼は言う。
    -> after
- else:
    {members_sur_name}は話しはじめるが、若者にはドイツ語が分からず、もっと大きな声で聞き返す。明るい色の夏服を着た男が、しばらく前から二人の後ろに立っていた。男は前に出て身分証を示し、{members_sur_name}の身分証明書を求める。
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "外国人への残虐行為の風説の流布"
    ~ heat_multiplicator = 5
    -> after
}

=== silent ===
{members_sur_name}は微笑み返す。楽隊が演奏し、飛行船は東へ向きを変え、群衆の歓声が波のように大通りを転がっていく。客人たちにとっては、すばらしい二週間になるだろう。
-> after

=== after ===
夜、ラジオは平和で開かれたドイツについて語る。外国の新聞も同じことを書くだろう。
-> END
