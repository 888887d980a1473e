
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

午前十一時、サイレンが鳴りはじめる。フリードリヒ通りへ向かう途中だった{members_sur_name}は、皆と一緒に大きな事務所ビルの地下室へ駆け込む。ベンチに四十人、砂の入ったバケツ、懐中電灯を持った防空監視員。
戸口には、薄いコートに布の記章を縫いつけた女性が立っている。東方から連れてこられた強制労働者だ。監視員が行く手をふさぐ。「ここは駄目だ。お前たちには塹壕がある」

* [立ち上がり、彼女を入れるよう監視員に言う]
    -> speak
* [皆と同じように目をそらす]
    -> silent

=== speak ===
「場所はある」と{members_sur_name}は言い、ベンチを詰めて席を空ける。一瞬、誰も動かない。そのとき最初の爆弾がすぐ近くに落ち、監視員は言い争いを避けて脇へどく。だが彼は長いあいだ{members_sur_name}の顔を見つめ、警報が解除されると名前と住所を尋ねる。
~ arrested_after_scene = 1
~ reason_for_arrest = "防空監視員の命令への不服従"
~ heat_multiplicator = 3
-> raid

=== silent ===
扉が閉まる。最初の爆弾がすぐ近くに落ちる。明かりが消え、天井から埃が降り、誰かが声に出して祈りはじめる。
-> raid

=== raid ===
一時間後、轟音がやむ。地上では通りが燃えている。向かいの建物が自分の地下室の上に崩れ落ち、瓦礫の下から人の呼ぶ声がする。
* [瓦礫によじ登って掘る]
    {members_sur_name}は見知らぬ人々や休暇中の兵士たちと一緒に素手で掘る。少年とその祖母を生きたまま助け出す。そのとき梁が滑り、何か重いものが{members_sur_name}の肩に落ちてくる。
    ~ injured_after_scene = 1
    -> after
* [火が広がる前に家へ帰る]
    {members_sur_name}はハンカチで口を覆い、燃える路面電車の横を通って、煙の中を家へ帰る。
    -> after

=== after ===
都心は何日も燃え続ける。あの朝、どれほどの人が建物の下で死んだのか、誰にも分からない。夜、ラジオはテロ爆撃と最終的勝利について語る。
-> END
