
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

ひと月前から、この街のユダヤ人は黄色い星をつけることを強いられている。木曜の夕方、{members_sur_name}は三階のブルーメンタール夫妻がそれぞれスーツケースを一つずつ持って階段を下りてくるのを見る。階段の踊り場には名簿を持った警官が立っている。
ブルーメンタール夫人はコートの裏地にもう一枚のコートを縫い込んでいる。夫は毛布を丸めて紐で縛り、抱えている。彼はいつもの朝に出会ったかのように、{members_sur_name}に会釈する。
{is_jewish: {members_sur_name}の家族にはまだ通知が来ていない。次の名簿に誰の名前が載るのか、この建物の誰も知らない。|隣人たちはドアの陰に立っている。もう管理人に部屋のことを尋ねている者がいる。}

* [ブルーメンタール夫人のスーツケースを通りまで運ぶ]
    -> carry
* [列の後をつけ、どこへ連れて行かれるのか見届ける]
    -> follow

=== carry ===
警官は{members_sur_name}が玄関までスーツケースを運ぶことを許す。歩道の縁でブルーメンタール夫人はそれを受け取り、小さな包みを{members_sur_name}の手に押しつける。アメリカにいる息子たちの写真だ。「私たちが手紙を書くまで、預かっていてください」と彼女は言う。
-> after

=== follow ===
人々はレヴェツォウ通りのシナゴーグに集められ、土曜の夜、雨の中をグルーネヴァルト駅まで歩かされる。{members_sur_name}は通りの反対側を歩く。
* [誰かに気づかれる前に、駅の手前で引き返す]
    橋の上から、{members_sur_name}は貨物駅と長い列車、スーツケースを持って乗り込んでいく人々を見る。それから門が閉ざされる。
    -> after
* [門まで行き、列車がどこへ行くのか警備員に尋ねる]
    警備員は長いあいだ{members_sur_name}を見つめる。「もっと東だ」と彼は言う。「一緒に行きたいのか」革のコートの男が近づいてきて、{members_sur_name}の身分証明書を取り上げ、名前を書き留める。
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "グルーネヴァルト駅における警察活動の妨害"
    ~ heat_multiplicator = 4
    -> after

=== after ===
列車は千人を乗せて闇の中を発つ。ブルーメンタール家のドアは紙の帯と判で封印される。数週間後、夫妻の家具は中庭で競売にかけられる。手紙は来ない。
-> END
