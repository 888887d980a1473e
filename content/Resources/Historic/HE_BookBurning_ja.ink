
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

オペラ広場に雨が降っている。歌劇場と大学のあいだで角材を組んだ薪の山が燃え、松明を掲げた学生たちが長い列を作ってやって来る。その後ろには、図書館や書店から集めた本を積んだトラックが続く。
本は一抱えごとに読み上げられてから炎に投げ込まれる。「退廃と道徳的堕落に反対して！」ひとつの名前、そして学生が本を火に投げる。「我らの歴史の歪曲に反対して！」また別の名前。群衆が歓声を上げる。誰かがニュース映画のためにすべてを撮影している。
{members_sur_name}は広場の端、最後のトラックのそばに立っている。荷台のあおりの上に、学校で読んだ詩集が一冊置かれている。

* [あおりの上の本を取り、コートの下に隠す]
    -> take
* [最後まで見届け、忘れずにいる]
    -> watch

=== take ===
{conspiracy >= 5:
    {members_sur_name}は次の名前が呼ばれ、皆の顔が火の方を向くのを待つ。本はコートの下に滑り込む。誰にも見られない。家に帰ると、本は窓の下の緩んだ板の裏にしまわれる。
    -> after
- else:
    {members_sur_name}が本に手を伸ばしたちょうどそのとき、学生がトラックから飛び降りる。「泥棒だ！」と彼は叫ぶ。「こいつが汚物を盗んでいる！」いくつもの手が{members_sur_name}の襟首をつかみ、警官が名前と住所を控え、本を取り上げる。本は火の中へ消える。
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "押収文書の窃盗"
    ~ heat_multiplicator = 3
    -> after
}

=== watch ===
{members_sur_name}は真夜中まで残る。宣伝大臣が演壇から、ひとつの時代の終わりを語る。雨は火を消せない。朝になると、広場は灰と濡れた紙が煙を上げる黒い染みになっている。
-> after

=== after ===
翌週、書店は禁じられた名前をカウンターの下に隠すか、ストーブにくべる。新聞に載る名簿は日ごとに長くなっていく。
-> END
