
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

大会最後の夜、スタジアムを囲む探照灯がまっすぐ空に向けられ、街のどの中庭からも見える高い光の壁ができる。{members_sur_name}は線路をまたぐ橋の上からそれを眺める。
翌朝、客人たちは列車で帰っていく。昼までに街は元に戻る。新聞には一言も載らない。駅前のカフェでは、給仕がもうほうろうの札をドアにねじで留め直している。「ユダヤ人お断り」
{is_jewish: {members_sur_name}は札を読み、顔をそむける。二週間のあいだだけは、どこにでも座ることができた。|{members_sur_name}の友人ルートは、毎週日曜にここでコーヒーを飲んでいた。}

* [客に聞こえるほどの声で、なぜ札がなくなっていたのか給仕に尋ねる]
    -> ask
* [そのまま歩き去り、グループに知らせる]
    -> walk

=== ask ===
給仕は肩をすくめる。「命令ですよ」と彼は言う。「二週間外して、また戻す。で、席はいるんですか、いらないんですか」何人かの客がケーキから顔を上げ、すぐにまた目をそらす。それ以上、誰も何も言わない。
-> after

=== walk ===
{members_sur_name}は歩き続ける。夜、グループは一語一語書き留める。札のこと、日付、カフェの名前。札がどれほど早く戻ったかを、誰かが覚えていなければならない。
-> after

=== after ===
旗が下ろされる。月末には兵役が二年に延長される。
-> END
