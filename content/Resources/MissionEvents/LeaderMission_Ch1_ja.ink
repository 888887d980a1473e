// 一九三三年春のリーダーの任務：大聖堂の回廊から仕掛けでビラをまく。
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

一九三三年春の、肌寒い夜。最後の堂守が大聖堂の脇の扉に鍵をかけるが、memberOnes_full_nameが柱の陰に身を引いたことには気づかない。{memberTwos_sur_name != "": memberTwos_sur_nameはトランクを提げ、回廊へ上がる階段で待っている。}

トランクの中には、束ねた四千枚のビラと、目覚まし時計で作った小さな爆薬が入っている。朝八時、それが広場の上にビラをまき散らす。日曜ごとに行進の隊列が集まる広場だ。

階段の半ばで、懐中電灯の光が揺れる。夜警が、聞いていたよりも早く見回りに来たのだ。

* [階段の柱の裏のくぼみに身を押しつける（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        光は手のひら一つ分先の石の上を滑っていく。夜警は鼻歌を歌い、咳払いをして、さらに上っていく。足音が上のほうで遠ざかる。
        -> gallery
    - else:
        光が靴の上で止まる。「誰だ？」memberOnes_sur_nameは顔を見られる前に駆けだすが、相手はコートと帽子を言い表せるだけのものを見てしまった。
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [出ていき、聖歌隊の者で、忘れたスカーフを探していると言う（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        夜警は物を忘れてばかりの若い連中に文句を言いながらも、memberOnes_sur_nameが探すふりをするあいだ、懐中電灯で照らしてさえくれる。それから扉のほうへ下りていき、回廊を{memberTwos_sur_name != "": 二人|memberOnes_sur_name}に任せていく。
        -> gallery
    - else:
        夜警は聖歌隊員を一人残らず名前で知っていた。段の上のトランクを取り上げ、memberOnes_sur_nameを夜の闇へ追い出す。朝までには、ビラは警察の手に渡っているだろう。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [あきらめて、裏階段からそっと抜け出す（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        裏階段の先には、内側から開く扉がある。夜気は冷たく、静かだ。トランクはオルガンの裏に隠されたまま、来ないかもしれない次の夜を待つことになる。
    - else:
        暗い裏階段で、memberOnes_sur_nameは一段踏み外してひどく転ぶ。どうにか扉は開き、どうにか通りには人影がない。家にたどり着く前に、足首が腫れ上がる。
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
回廊から見下ろすと、街は地図のようだ。川、宮殿、広場。爆薬の時計が、耳に届くほどの音で時を刻んでいる。八時に合わせてある。

あとは、どうやってここから出るかだけだ。

* [すぐに屋根の通路を伝って作業用の梯子へ向かう（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        屋根の通路は夜露で滑りやすく、作業用の梯子はきしむが、誰の耳にも届かない。八時、memberOnes_sur_nameは広場の人混みの中に立ち、紙が雪のように舞い落ちるのを見ている。
    - else:
        作業用の梯子は、いちばん下の数段が欠けていた。歩道へ飛び降りると痛みが走り、遅い路面電車に乗っていた女性が、足を引きずって大聖堂から離れていく人影を目にする。
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [回廊に隠れたまま、朝の礼拝に紛れて出る（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS2:
        オルガンの裏で過ごす夜は長く、寒い。鐘が鳴ると、memberOnes_sur_nameは信者たちに混じって階段を下りる。外ではもう、ビラが人々の帽子の上に降っている。
    - else:
        爆薬が破裂すると、警察が教会を捜索する。memberOnes_sur_nameは礼拝客に紛れて外に出るが、警官が扉のところで呼び止めた者の名前を一人残らず書き留めていく。
        ~ mission_event_2 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_3 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    昼までに、街じゅうが空から降ってきた紙の話で持ちきりになる。警察は集められるだけ集めるが、残りは人の手から手へと渡っていく。
- else:
    ビラは、また別の夜を待たなければならない。
}
-> END
