// 戦争最後の数か月のリーダーの任務：東部から戻った警察官たちの証言を書き留める。
VAR player_event = ""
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
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

戦争最後の数か月。爆撃機はほとんど毎晩やって来て、朝になると通りは濡れた灰のにおいがする。

裏の棟の三階で、警察大隊にいた二人の男が台所のテーブルについている。二人は東部にいた。そのうちの一人が隣人に尋ねたのだ。その隣人の知り合いが、memberOnes_full_nameを知っている。自分たちがあそこで何をしたのか、誰か書き留めてくれる人はいないか、と。

{memberTwos_sur_name != "": memberTwos_sur_nameは、写しが三部できるように紙とカーボン紙を持ってきた。}{memberThrees_sur_name != "": memberThrees_sur_nameは階段を見張っている。}

年上の男が話しはじめる。若いほうはドアに目をやり、帰りたいと言う。

* [彼の言葉がなぜ大切なのか、落ち着いて伝える（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_nameは言い争わない。ただ一つだけ言う。いつか人々は、そんなことは起きなかったと言うだろう。あなたの言葉は、それに抗うことができるのだ、と。若い男はもう一度腰を下ろし、両手をテーブルの上に平らに置く。
        -> testimony
    - else:
        若い男は首を振って出ていく。年上の男もほどなく黙り込む。残ったのは、名前も場所もない二枚の紙だけだ。
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [ドアの前に立ちふさがり、帰さないと告げる（{THREATEN_CHANCE1} %）]
    {
    - THREATEN_SUCCESS1:
        男は青ざめたまま残り、話す。だが、怯えた人間から無理に引き出した証言にはほとんど価値がない。問われればすぐに、彼は一言残らず否定するだろう。
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        男は押しのけて出ていき、暗い階段で二人とも転ぶ。memberOnes_sur_nameは額を切って起き上がる。若い男は姿を消した。そして今では、この住所を知っている。
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
二人は二時間話す。一九四一年の秋、東部のある町のこと。命令のこと。町のユダヤ人の家族たちが森のはずれへ連れていかれ、撃ち殺されたこと。誰が拒み、誰が拒まなかったか。そのあとの酒盛りのこと。

memberOnes_sur_nameは鉛筆が丸くなるまで書きつづけ、地名を、日付を、将校の名を尋ねる。最後に、二人の男はすべての写しに署名する。

そのとき、サイレンが鳴りはじめる。建物の住人は全員地下室へ下りなければならず、街区監視員が誰が来たかを数える。

* [紙をコートの裏地に隠して、地下室へ持って下りる（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS2:
        監視員が数えるのは頭であって、コートではない。地下の、ろうそくの揺れる明かりのなかで壁が震えるあいだも、紙はmemberOnes_sur_nameの背中にぴたりと収まっている。
    - else:
        監視員は、この建物にいる見知らぬ者たちが誰なのかを知りたがり、告げられた名前を書き留める。
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [空襲が始まる前に、中庭伝いに抜け出す（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        通りには人影がなく、探照灯が雲をなでていく。最初の爆弾が落ちる前に、三部の写しは三つの別々の隠し場所に届く。
    - else:
        memberOnes_sur_nameがまだ二つ目の中庭を横切っているうちに、最初の爆弾が落ちる。すぐ近くで壁が崩れる。紙は無事だった。memberOnes_sur_nameは、見知らぬ人々の手で瓦礫の中から掘り出される。
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    三部の写しに、三つの隠し場所。地下室、市民農園の小屋、教会の屋根裏。グループに何が起ころうと、この言葉はいつか見つかる。
- else:
    今夜書き留められなかったとしても、あの男たちが見たことが真実であることに変わりはない。
}
-> END
